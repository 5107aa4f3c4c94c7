/*
 * Checks the CSV reader on a small table of its own, then the language service in a launched game,
 * and last the game's table of texts. A launch reads the stored PlayerLang and writes back the
 * language it settled on, so a test that needs a certain language stores it before Launch(). The
 * last test also reads the raw table, because CsvLoader skips short and repeated rows in silence.
 */
#include <regex>
#include <set>
#include <sstream>

#include "framework/localization/csv_loader.h"
#include "framework/localization/localization_system.h"
#include "platform/storage/settings.h"
#include "platform/ui/text/text.h"
#include "support/game/game_test.h"

namespace duskar {
namespace {

using LocalizationSystem::GetLocalizedText;
using testing::Pair;
using testing::UnorderedElementsAre;

TEST(CsvLoaderTest, ReadsQuotedCellsAndSkipsShortAndRepeatedRows) {
    // The first _HI wins over the repeated one. _HALF ends before the third column, so it has a
    // Spanish text and no English one, while the comma that ends _BLANK opens an empty cell, which
    // counts as a text. The space after Medio is kept; the one before a quote is not.
    const CsvLoader table(
        "KEY,SPANISH,ENGLISH\r\n"
        "_HI,\"Hola, tú\", \"Hello, you\"\r\n"
        "\r\n"
        "_HALF,Medio \n"
        "_HI,Otra,Another\n"
        "_BLANK,Vacío,");
    EXPECT_THAT(table.GetDictionaryValues("SPANISH", 1),
                UnorderedElementsAre(Pair("_HI", "Hola, tú"), Pair("_HALF", "Medio "), Pair("_BLANK", "Vacío")));
    EXPECT_THAT(table.GetDictionaryValues("ENGLISH", 2),
                UnorderedElementsAre(Pair("_HI", "Hello, you"), Pair("_BLANK", "")));
    EXPECT_THROW(table.GetDictionaryValues("FRENCH", 3), std::runtime_error);
}

using LocalizationTest = GameTest;

TEST_F(LocalizationTest, TheSavedLanguageWinsOverTheDevicesUnlessItIsNoLanguage) {
    struct Case {
        const char* locale;
        int saved;
        Language expected;
    };
    // 1 is English and beats the Spanish locale; 7 is no language, so es_MX decides; with -1 and a
    // French locale neither helps and English is the last resort.
    for (const auto [locale, saved, expected] :
         {Case{"es_MX", 1, Language::ENGLISH}, Case{"es_MX", 7, Language::SPANISH},
          Case{"fr_FR", -1, Language::ENGLISH}}) {
        Settings::SetInt("PlayerLang", saved);
        options.locale = locale;
        Launch();
        EXPECT_EQ(LocalizationSystem::GetCurrentLang(), expected) << locale << " " << saved;
        EXPECT_EQ(Settings::GetInt("PlayerLang"), static_cast<int>(expected));
    }
}

TEST_F(LocalizationTest, KeysAreCleanedAndMissingOnesFallBack) {
    EXPECT_EQ(GetLocalizedText(" _WINDOWED!"), "Windowed");
    // No text has the cleaned key, so the key itself comes back.
    EXPECT_EQ(GetLocalizedText("¿_AÑO 2?"), "_AÑO2");
    // Letters of any alphabet stay, ª and º among them; signs, spaces and marks go.
    EXPECT_EQ(GetLocalizedText("_1ª_2º µ!"), "_1ª_2ºµ");
    EXPECT_EQ(GetLocalizedText("«_ΔΡΆΚΩΝ·ДРАКОН»"), "_ΔΡΆΚΩΝДРАКОН");
    EXPECT_EQ(GetLocalizedText(""), "NO KEY ENTERED");
    EXPECT_EQ(GetLocalizedText("_WINDOWED", Language::SPANISH), "En ventana");
    EXPECT_EQ(Settings::GetInt("PlayerLang"), 1);
}

TEST_F(LocalizationTest, AChangeOfLanguageReachesHiddenTextsToo) {
    RunFrames();
    const char* label = "components: {Text: {}, LocalizedText: {key: _WINDOWED}}";
    const Ref<Object> hidden = Spawn(label);
    const Ref<Object> gone = Spawn(label);
    RunFrames();
    EXPECT_EQ(hidden->GetComponent<Text>()->GetText(), "Windowed");
    hidden->SetActive(false);
    gone->Destroy();
    RunFrames();

    // No frame runs before the check, so the call itself must rewrite the inactive text and cope
    // with the destroyed one.
    LocalizationSystem::SetNewLanguage(Language::SPANISH);
    EXPECT_EQ(hidden->GetComponent<Text>()->GetText(), "En ventana");
    Launch();
    EXPECT_EQ(LocalizationSystem::GetCurrentLang(), Language::SPANISH);
}

std::set<std::string> Placeholders(const std::string& text) {
    // Stops after the digits, so {0} and {0:F1} both count as {0. In a set, order and repeats do
    // not matter: "{0} de {1}" agrees with "{1}: {0}".
    static const std::regex placeholder(R"(\{\d+)");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

TEST_F(LocalizationTest, EveryRowOfTheTableIsWhole) {
    // A key and exactly two cells, neither empty: "_A,b," fails because the last cell has no
    // character, "_A,b,c,d" because the loose comma makes a third cell.
    const std::regex threeCells(R"((\w+)(,("[^\n]+"|[^,]+)){2})");
    std::istringstream table(Assets::ReadText("Localization/Langs.csv"));
    std::set<std::string> keys;
    for (std::string row; std::getline(table, row);) {
        if (row.empty()) continue;
        EXPECT_TRUE(std::regex_match(row, threeCells)) << "an empty text or an unquoted comma in " << row;
        const std::string key = row.substr(0, row.find(','));
        EXPECT_TRUE(keys.insert(key).second) << key << " is there twice";
    }

    CsvLoader loader;
    loader.LoadCSV();
    CsvLoader::Texts spanish = loader.GetDictionaryValues("SPANISH", 1);
    for (const auto& [key, english] : loader.GetDictionaryValues("ENGLISH", 2)) {
        EXPECT_EQ(Placeholders(spanish[key]), Placeholders(english)) << key;
    }
}

}  // namespace
}  // namespace duskar
