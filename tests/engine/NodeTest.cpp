/*
 * Checks how nodes live, move, fit together and report faults. The tests build a small tree from a
 * template or from bare nodes, change it or run frames, and compare the outcome with exact figures
 * or messages. One test registers a component of its own, whose steps go into a list outside the
 * fixture, so the order of calls can be read back after each act.
 */
#include "engine/scene/ComponentSingleton.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateReader.h"
#include "engine/template/Templates.h"
#include "engine/ui/Text.h"
#include "support/engine/EngineTest.h"

namespace tuppo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using NodeTest = EngineTest;

// Filled by Probe and read by one test. Nothing clears it, so a second test that used Probe would
// find the old steps still in it.
std::vector<std::string> steps;

class Probe : public ComponentSingleton<Probe> {
public:
    void Vanish() { GetNode().Destroy(); }

private:
    // Instance() must already give this object while it is being created. If it made a second one
    // instead, the list would show "create another".
    void OnCreate() override { steps.push_back(&Instance() == this ? "create" : "create another"); }
    void OnEnable() override { steps.push_back("enable"); }
    void OnStart() override {
        steps.push_back("start");
        SetUpdating(true);
    }
    void Update(float) override { steps.push_back("update"); }
    void OnDisable() override { steps.push_back("disable"); }
    void OnDestroy() override { steps.push_back("destroy"); }
};

REGISTER_COMPONENT(Probe, Vanish)

TEST_F(NodeTest, ComponentStepsComeInOrderAndASingletonIsMadeAnewAfterItsEnd) {
    // The node starts inactive, so its creation can be told apart from enabling and starting,
    // which wait for SetActive.
    Node& node =
        Build(R"(<node script="Probe" active="false"><button kind="Button" onTap="Vanish"/></node>)");
    screen.Frame();
    EXPECT_THAT(steps, ElementsAre("create"));
    node.SetActive(true);
    screen.Frame();
    screen.Frame();
    // Two frames bring one update, because updating is switched on only in OnStart.
    EXPECT_THAT(steps, ElementsAre("create", "enable", "start", "update"));

    const int nodesBefore = Node::LiveCount();
    Tap("Vanish");
    EXPECT_THAT(std::vector(steps.end() - 2, steps.end()), ElementsAre("disable", "destroy"));
    // The node and its button end together, hence two fewer.
    EXPECT_EQ(Node::LiveCount(), nodesBefore - 2);
    // Existing() has to be asked first, since Instance() on the next line makes a new Probe, on a
    // node under the backstage.
    EXPECT_EQ(Probe::Existing(), nullptr);
    EXPECT_EQ(Probe::Instance().GetNode().Parent(), &Scenes::Backstage());
}

TEST_F(NodeTest, ANodeMovedAwayWhileItsParentEndsLivesOn) {
    struct Rescuer : Component {
        // Runs while the panel is being destroyed, so the parent must still be reachable and still
        // find its other child by name.
        void OnDestroy() override { GetNode().Parent()->At("pooled").SetParent(Scenes::Backstage()); }
    };
    Node& panel = Scenes::Stage().AddChild("panel");
    panel.AddChild("pool").Add<Rescuer>();
    const Handle<Node> pooled = panel.AddChild("pooled");

    panel.Destroy();
    ASSERT_TRUE(pooled);
    // Emptying the backstage proves that the rescued node really belongs there now and can still
    // be destroyed in the ordinary way.
    Scenes::Backstage().DestroyChildren();
    EXPECT_FALSE(pooled);
}

TEST_F(NodeTest, RectanglesFollowAnchorsAndKeepTheirPlaceUnderANewParent) {
    Node& root = Build(R"(
      <node anchor="fill" margin="10 20 30 40">
        <node name="corner" anchor="top-right" pos="-5 -5" size="50 60"/>
        <node name="strip" anchor="fill-bottom" margin="100 0" height="30"/>
        <node name="turned" pos="100 0" scale="2" rotation="90"/>
      </node>)");
    Node& corner = root.Part("corner");
    // The margins are left, top, right and bottom. On a canvas of 810 by 1440 the root spans 10 to
    // 780 across and 40 to 1420 upwards, so the corner ends 5 short of 780 and of 1420.
    EXPECT_EQ(corner.WorldRect(), (Rect{{725, 1355}, {775, 1415}}));
    EXPECT_EQ(root.Part("strip").WorldRect(), (Rect{{110, 40}, {680, 70}}));

    const Vec2 place = corner.WorldPosition();
    corner.SetParentKeepingPlace(root.Part("turned"));
    EXPECT_LT(glm::distance(corner.WorldPosition(), place), 0.01);
    // Only the position is kept. The new parent doubles the size of 50 by 60 to 100 by 120, and
    // its quarter turn swaps the sides, so the width becomes 120.
    EXPECT_NEAR(corner.WorldRect().Size().x, 120, 0.01);
    corner.SetFlip(60);
    // A flip narrows the node across its own width: 100 times the cosine of 60 degrees is 50.
    // Under the turned parent that width stands upright.
    EXPECT_NEAR(corner.WorldRect().Size().y, 50, 0.01);
}

TEST_F(NodeTest, TheCanvasGrowsWithTheScreensShapeAndALaterResizeAddsBars) {
    Canvas::Init({720, 1600});
    // The canvas is 810 wide, and 810 * 1600 / 720 is 1800.
    EXPECT_NEAR(Canvas::Size().y, 1800, 0.01);
    Canvas::Resize({1000, 800});
    EXPECT_NEAR(Canvas::Size().y, 1800, 0.01);
    // The canvas keeps its shape, so 800 pixels of height leave it 810 * 800 / 1800 = 360 wide,
    // with a bar of 320 on either side. Its origin is at the bottom left, while the window counts
    // y from the top.
    EXPECT_LT(glm::distance(Canvas::ToWindow({0, 0}), Vec2(320, 800)), 0.01);
    EXPECT_LT(glm::distance(Canvas::FromWindow({680, 0}), Canvas::Size()), 0.01);
}

TEST_F(NodeTest, NestedLayoutsFitTheirContentAndSkipWhatIsHidden) {
    Node& column = Build(R"(
      <node layout="column" fit="height" padding="10" spacing="5" width="400">
        <text name="text" anchor="fill-x" fit="height" fontSize="20" lineHeight="1" text="one"/>
        <node name="hidden" active="false"/>
        <node name="grid" layout="grid" columns="2" spacing="10" fit="both"><node/><node/><node name="third"/></node>
      </node>)");
    // Padding, one line of text, one spacing, the grid and padding. The grid has two rows of 100
    // with 10 between them. The hidden node adds neither height nor a second spacing.
    EXPECT_EQ(column.Size().y, 10 + 20 + 5 + 210 + 10);
    EXPECT_EQ(column.Part("text").Size().x, 380);
    // The grid is 210 wide and centred in 400, which leaves 95 at its left. The third node begins
    // the lower row, just above the padding.
    EXPECT_EQ(column.Part("third").WorldRect().min, column.WorldRect().min + Vec2(95, 10));

    column.Part<Text>("text").SetText("one\ntwo");
    column.Part("third").SetActive(false);
    screen.Frame();
    // The second line of text adds 20, and without its third node the grid shrinks to a single row
    // of 100.
    EXPECT_EQ(column.Size().y, 10 + 40 + 5 + 100 + 10);
}

TEST_F(NodeTest, AFaultyTemplateNamesItsFileAndLineAndShowsNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<image colour="ink"/>)", "<image> has no attribute colour"},
        {R"(<image sprite="Nowhere"/>)", "missing picture Nowhere"},
        {R"(<text term="Nothing"/>)", "missing term Nothing"},
        {R"(<button kind="Button" onTap="Nobody"/>)", "no script here has the handler Nobody"},
        {R"(<node size="1 two"/>)", "bad value size"},
        {R"(<node size="1 2 3"/>)", "bad value size"},
        {R"(<node margin="1 2 3 4 5"/>)", "bad value margin"},
        {R"(<node pos="3px"/>)", "bad value pos"},
        {R"(<node active="yes"/>)", "bad value active"},
        {R"(<node script="Ghost"/>)", "unknown script Ghost"},
    };
    for (const auto& [element, message] : cases) {
        ExpectError(fmt::format("test.xml:2: {}", message));
        EXPECT_EQ(Build(fmt::format("<node>\n{}</node>", element)).ChildCount(), 0);
    }
    for (const char* xml :
         {"<node>\n<open></node>", "<node>\n<Unheard/></node>", "<node>\n<node style='odd'/></node>"}) {
        // Faults of the markup itself are thrown by the parser, whereas those above are logged by
        // the build.
        EXPECT_THAT([&] { TemplateReader::Parse(xml, "a.xml"); },
                    ::testing::ThrowsMessage<TemplateError>(HasSubstr("a.xml:2: ")));
    }
    ExpectError("Missing template: Nowhere");
    // Even an unknown name gives a node to work with, though an empty one.
    EXPECT_EQ(Templates::Instantiate("Nowhere").ChildCount(), 0);
}

}  // namespace
}  // namespace tuppo
