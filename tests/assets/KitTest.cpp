/*
 * Builds one dialog out of the kit's pieces, presses its named controls, types into the input and
 * shows a toast over it all. The picture is taken while both the typed text and the toast are up.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/Toast.h"
#include "support/engine/EngineTest.h"

namespace tuppo {
namespace {

using KitTest = EngineTest;

// Also the kit's contact sheet: see Look.
TEST_F(KitTest, EveryPieceBuildsAndItsControlsCanBePressed) {
    // The texts mix scripts, right-to-left ones included, to exercise fonts and text layout. The
    // button rows fill their 612 exactly: 300 + 12 + 300, and 3 * 196 + 2 * 12.
    Build(R"(
      <image style="background" sprite="Textures/HomePanel/bg_home">
        <Dialog title="Common/Close" layout="column" fit="height" padding="44 80 44 54" spacing="14">
          <text style="heading" anchor="fill-x" height="56" text="Heading 한국어 ภาษาไทย 中文"/>
          <text style="paragraph" term="network_error"/>
          <text style="paragraph caption" text="שלום مرحبا Tiếng Việt Привет"/>
          <node layout="row" spacing="12" size="612 100">
            <LabelButton name="primary" label="Common/Ok" width="300" icon="Textures/CardIcon/confirm_adIcon"/>
            <LabelButton name="secondary" style="secondary" label="Common/Cancel" width="300"><Badge text="12"/></LabelButton>
          </node>
          <node layout="row" spacing="12" size="612 100">
            <LabelButton style="accent" label="Common/Ok" width="196"/>
            <LabelButton style="danger" label="Common/Ok" width="196"/>
            <LabelButton style="disabled" label="Common/Ok" width="196"/>
          </node>
          <node layout="row" spacing="40" size="612 140">
            <IconButton name="round" icon="Textures/Icons/settings" label="Common/Close" pos="0 16"/>
            <button name="switch" style="repeating" sprite="Textures/PopupPanel/pop-setting-on" size="150 80"/>
            <ProgressBar value="0.6" width="280"/>
          </node>
          <Input name="input"/>
          <image style="well" size="612 340">
            <List anchor="fill" margin="14">
              <image style="listRow"><text text="A row" anchor="fill"/></image>
              <image style="listRow" sprite="Textures/Kit/row_self"/>
              <image style="listRow"/>
              <image style="listRow"/>
            </List>
          </image>
        </Dialog>
      </image>)");
    // The input comes last so that it holds the focus afterwards. The markup names no "closeBtn";
    // it has to come from the Dialog template. The disabled button has no name and is not pressed.
    for (const char* name : {"primary", "secondary", "round", "switch", "closeBtn", "input"}) Tap(name);
    // Must stop the test here, since the next line dereferences the pointer.
    ASSERT_NE(InputField::Focused(), nullptr);
    InputField::Focused()->Insert("Ann");
    Toast::Show("A toast", 2, Color::Black().WithAlpha(0.9F), ToastPosition::BottomCenter);
    // The toast lasts 2 seconds: it is checked at 0.3, when it must show, and at about 2.3, when
    // it must be gone.
    Wait(0.3);
    Look("kit");
    EXPECT_TRUE(Shows("A toast"));
    Wait(2);
    EXPECT_FALSE(Shows("A toast"));
}

}  // namespace
}  // namespace tuppo
