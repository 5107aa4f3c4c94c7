
/*
 * Checks the record format from both sides: against files that another serializer wrote and
 * against streams built by hand. Sample loads a fixture, ReadRecord turns it into a struct and
 * Rewritten writes it out again for a comparison of bytes. Stream puts together malformed input
 * piece by piece, which must end in a DamagedDataError with the right message. The last tests
 * cover damaged files and the gzip layer around skins.
 */
#include <gmock/gmock.h>

#include "platform/storage/gzip.h"
#include "platform/storage/sample_records.h"
#include "support/abuse.h"
#include "support/files.h"

namespace duskar {
namespace {

using namespace samples;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointee;
using testing::ThrowsMessage;

Bytes Sample(const std::string& name) { return ReadFileBytes(Fixture("records/" + name)); }

TEST(SavedRecordTest, ReadsWhatAnotherSerializerWrote) {
    const std::vector<BookEntry> book{
        {"_SWORD", BookState::Equipped}, {"_LIGHTSWORD", BookState::Known}, {"_RETIRED", BookState::Unknown}};
    // The values are given by position, in the order of the members of Player. The weapon's key
    // comes again in the book, so the stream holds a repeated string.
    EXPECT_EQ(ReadRecord<Player>(Sample("player.dat")),
              (Player{1234, 56, 7, {0, 2}, 2, {1}, 1, true, "_SWORD", 3, "", 0, true, -1, book}));
    EXPECT_EQ(ReadRecord<Player>(Sample("player_fresh.dat")), Player{});
    EXPECT_THAT(ReadRecord<Statistics>(Sample("statistics.dat"))->groups,
                ElementsAre(Group{GroupType::General, {{"Enemies_Killed", 321}, {"Chest_Opened", 12}}},
                            Group{GroupType::Bosses, {{"Boss_Dragon", 2}}}));
    EXPECT_THAT(
        ReadRecord<Achievements>(Sample("achievements.dat"))->list,
        ElementsAre(Pointee(Achievement{"CG_NORMAL", true, 1}), Pointee(Achievement{"RUN_19000_METERS", false, 4200})));

    // The skin is the one sample that is compressed, so it is unpacked before it is read.
    const Skin skin = ReadRecord<Skin>(Gunzip(Sample("BOB_body.QVSkin"))).value();
    EXPECT_EQ(skin.name, "BOB_body");
    ASSERT_EQ(skin.pixels.size(), 36u * 48);
    // Red grows with the column, up to 35, and green with the row, up to 47. Index 1 is therefore
    // column 1 of row 0.
    EXPECT_EQ(skin.pixels[1], (Pixel{1 / 35.0f, 0, 0.5f, 0}));
    EXPECT_EQ(skin.pixels[20 * 36 + 7], (Pixel{7 / 35.0f, 20 / 47.0f, 0.5f, 1}));
}

template <class T>
Bytes Rewritten(const Bytes& stream) {
    // A stream that holds another class gives no record, and value() then throws, which fails the
    // test.
    return WriteRecord(ReadRecord<T>(stream).value());
}

TEST(SavedRecordTest, WritesTheSameBytesAsThatSerializer) {
    const Bytes skin = Gunzip(Sample("BOB_body.QVSkin"));
    EXPECT_EQ(Rewritten<Skin>(skin), skin);
    EXPECT_EQ(Rewritten<Statistics>(Sample("statistics.dat")), Sample("statistics.dat"));
    EXPECT_EQ(Rewritten<Achievements>(Sample("achievements.dat")), Sample("achievements.dat"));

    // The other serializer skips an object id after a repeated string, so the last few ids differ.
    constexpr int BEFORE_THE_REPEATED_STRING = 1400;
    const Bytes theirs = Sample("player.dat");
    const Bytes ours = Rewritten<Player>(theirs);
    // Ids take four bytes whatever their value, so different ids leave the size the same.
    ASSERT_EQ(ours.size(), theirs.size());
    EXPECT_TRUE(std::equal(ours.begin(), ours.begin() + BEFORE_THE_REPEATED_STRING, theirs.begin()));
    EXPECT_EQ(ReadRecord<Player>(ours), ReadRecord<Player>(theirs));
}

TEST(SavedRecordTest, RoundTripsListsAndStringsOfEverySizeClass) {
    // 127 and 128 lie on either side of the largest length that fits into seven bits, and 0 covers
    // empty lists and strings.
    for (const int size : {0, 1, 3, 4, 127, 128, 513, 20000}) {
        Player player{.characters = std::vector(size, 7), .weapon = std::string(size, 'x')};
        // The entries repeat one key, which is not plain ASCII. At size 0 the book stays unset, so
        // its absence makes the round trip too.
        if (size > 0) player.book.emplace(size, BookEntry{"Ñ", BookState::Known});
        EXPECT_EQ(ReadRecord<Player>(WriteRecord(player)), player) << size;
    }
}

// Stands for a newer shape of the same saved class: one member added, one renamed and many
// dropped.
struct LaterPlayer {
    int gems = 5;
    int gold = 0;
    int money = 0;

    static void DescribeSaved(SavedMembers<LaterPlayer>& members) {
        members.OfClass("PlayerData");
        members.Add("_gems", &LaterPlayer::gems);
        members.Add("_goldCoins", &LaterPlayer::gold);
        members.Add("_money", &LaterPlayer::money);
        // Applies to the member added just before, so `money` is filled from the old name.
        members.AlsoReadAs("_silverCoins");
    }
};

TEST(SavedRecordTest, MembersAreMatchedByName) {
    const LaterPlayer player = ReadRecord<LaterPlayer>(Sample("player.dat")).value();
    // The file has no gems, so the default of 5 stays; 56 is read under its own name and 1234
    // under the older one.
    EXPECT_EQ(std::tie(player.gems, player.gold, player.money), std::tuple(5, 56, 1234));
    // A sound record of another class gives an empty result, not an error.
    EXPECT_FALSE(ReadRecord<Player>(Sample("statistics.dat")));
}

/// Builds a stream by hand, after its header: a `char` is one byte, an `int` four, and a text has its length first.
class Stream {
public:
    // The header is a zero byte and four ints, 17 bytes in all.
    Stream() { (*this)('\0', 1, -1, 1, 0); }

    // Writes the parts from left to right, and the type of each picks its Put. A literal such as
    // '\5' therefore takes one byte where 5 takes four, and mixing them up shifts what follows.
    Stream& operator()(auto... parts) {
        (Put(parts), ...);
        return *this;
    }

    /// The root, of class SkinData, with one member that is declared as any object. Its value comes next.
    Stream& Root(const char* member) { return (*this)('\5', 1, "SkinData", 1, member, '\2', 2); }

    // The escape is octal: the closing byte is 11. The bytes are returned as a copy.
    Bytes End() { return (*this)('\13')._bytes; }

private:
    void Put(char byte) { _bytes.push_back(byte); }
    void Put(int number) {
        // The lowest byte goes first: 400000 is 0x61A80 and becomes 80 1A 06 00. A -1 becomes four
        // bytes of FF.
        for (int shift = 0; shift < 32; shift += 8) _bytes.push_back(number >> shift);
    }
    void Put(std::string_view text) {
        // The length is cut to a single byte, so texts passed here must be short.
        _bytes.push_back(text.size());
        std::ranges::copy(text, std::back_inserter(_bytes));
    }

    Bytes _bytes;
};

// Declared as char so that each tag is written as one byte.
constexpr char STRING = 6, TYPED_PRIMITIVE = 8, REFERENCE = 9, LONG_NULL_RUN = 14, OBJECT_ARRAY = 16;

TEST(SavedRecordTest, RefusesHostileStreams) {
    // Root returns a reference to the temporary, which is copied into `deep` before the temporary
    // ends.
    Stream deep = Stream().Root("extra");
    // Each array has one element, the next array, which makes 99997 levels. A reader that calls
    // itself for each level without a limit could run out of stack.
    for (int id = 3; id < 100000; ++id) deep(OBJECT_ARRAY, id, 1);
    Stream hollow = Stream().Root("extra")(REFERENCE, 3);
    // Each array costs 14 bytes but claims 400000 empty values: 997 of them ask for almost 399
    // million from about 14 kilobytes.
    for (int id = 3; id < 1000; ++id) hollow(OBJECT_ARRAY, id, 400000, LONG_NULL_RUN, 400000);
    // One pixel, referred to so often that the copies would take far more memory than the stream does.
    Stream unfolding = Stream().Root("pixels")(OBJECT_ARRAY, 3, 400000, '\5', 4, "SerialColor", 0, 2);
    for (int i = 1; i < 400000; ++i) unfolding(REFERENCE, 4);

    // Pairs a stream with a part of the message it must cause, so that it fails for the intended
    // reason. The root has id 1: a string with that id is a twin, and a pixel that refers to it
    // finds the wrong type.
    const std::pair<Bytes, const char*> cases[] = {
        {deep.End(), "too deeply"},
        {hollow.End(), "too many values"},
        {unfolding.End(), "too many values"},
        {Stream().Root("pixels")(OBJECT_ARRAY, 3, INT32_MAX).End(), "out of range"},
        {Stream().Root("pixels")(OBJECT_ARRAY, 3, -1).End(), "out of range"},
        {Stream().Root("name")(STRING, 3, -1, '\7').End(), "too early"},
        {Stream().Root("name")(REFERENCE, 99).End(), "leads nowhere"},
        {Stream().Root("name")(STRING, 1, "twin").End(), "share an id"},
        {Stream().Root("name")(TYPED_PRIMITIVE, '\10', 5).End(), "wrong type"},
        {Stream().Root("pixels")(OBJECT_ARRAY, 3, 1, REFERENCE, 1).End(), "wrong type"},
    };
    for (const auto& hostile : cases) {
        EXPECT_THAT([&] { ReadRecord<Skin>(hostile.first); },
                    ThrowsMessage<DamagedDataError>(HasSubstr(hostile.second)));
    }
    // Skin has no such member, so the value, which points back at the root, is passed over.
    EXPECT_TRUE(ReadRecord<Skin>(Stream().Root("unknown")(REFERENCE, 1).End())) << "a cycle that is never followed";
}

TEST(SavedRecordTest, TruncatedAndCorruptedFilesGiveARecordOrACleanError) {
    Abuse(Sample("player.dat"), ReadRecord<Player>);
    Abuse(Sample("player_fresh.dat"), ReadRecord<Player>);
    Abuse(Sample("statistics.dat"), ReadRecord<Statistics>);
    Abuse(Sample("achievements.dat"), ReadRecord<Achievements>);
    // Only the unpacking is tried on the compressed sample. The skin record inside is covered by
    // the small one of five pixels below.
    Abuse(Sample("BOB_body.QVSkin"), [](const Bytes& file) { Gunzip(file); });
    Abuse(WriteRecord(Skin{"ANN_foot", std::vector<Pixel>(5)}), ReadRecord<Skin>);
}

TEST(GzipTest, RoundTripsAndBoundsWhatItInflates) {
    EXPECT_EQ(Gunzip(Gzip({})), Bytes{});
    const Bytes zeros(100000);
    EXPECT_EQ(Gunzip(Gzip(zeros), zeros.size()), zeros);
    // The limit is inclusive: 100000 bytes pass with a limit of 100000 and are refused with 99999.
    EXPECT_THROW(Gunzip(Gzip(zeros), zeros.size() - 1), DamagedDataError);
    EXPECT_THROW(Gunzip(AsBytes("plain text")), DamagedDataError);
}

}  // namespace
}  // namespace duskar
