#include "platform/render/camera/camera.h"
#include "platform/render/render_system.h"
#include "platform/core/system.h"
#include "screens/skin_editor/skin_editor_manager.h"
#include "support/game/run_test.h"

namespace duskar {
namespace {

class SkinEditorTest : public RunTest {
protected:
    void OpenEditor() {
        LoadScene("SC_SkinEditor");
        RunSeconds(1.5f);
    }
};

TEST_F(SkinEditorTest, Opens) {
    OpenEditor();
    System::Get<RenderSystem>().Screenshot().SavePng("/tmp/skins-editor.png");
}

}  // namespace
}  // namespace duskar
