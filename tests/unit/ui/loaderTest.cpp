/*
 * Turns JSON text into stored layouts, loads them by path and checks the objects, error messages
 * and key-frame animations that result. One helper writes a node as text, another wraps nodes in a
 * root and puts them in the shared dataModules(), where ui::load finds them under the same path. A
 * layout must therefore be defined before it is loaded, and defining a path again replaces what it
 * held. Timed checks start showEffect and then move time on with wait.
 */
#include "support/widgetTest.h"

namespace tavorin {
namespace {

class Layouts : public WidgetTest {
protected:
    /// A node with every common field.
    static std::string node(std::string_view kind, std::string_view name, std::string_view fields) {
        // The name doubles as the ActionTag, by which key frames refer to a node. With anchor 0
        // the position is the top left corner, so 10 + 200 and 20 + 50 give the bounds 10, 20,
        // 210, 70 expected below.
        return fmt::format(R"({{"Class": "{0}", "Name": "{1}", "ActionTag": "{1}", "Position": {{"x": 10, "y": 20}},
            "Scale": {{"x": 1, "y": 1}}, "Anchor": {{"x": 0, "y": 0}}, "Size": {{"x": 200, "y": 50}}, "Alpha": 1,
            "Rotation": 0, "IsVisible": true, {2}}})",
                           kind, name, fields);
    }
    static void define(const std::string& path, const std::vector<std::string>& nodes,
                       std::string_view animation = "{}") {
        const auto text =
            fmt::format(R"({{"Root": {{"Children": [{}]}}, "Animation": {}}})", fmt::join(nodes, ","), animation);
        dataModules().replace(path, Json::parse(text).value());
    }

    const std::string picture = R"("Path": "assets/image/button/btn6.png", "Color": [1, 1, 1])";
    const std::string white = R"("Color": [1, 1, 1])";
};

TEST_F(Layouts, BuildEveryClassOfNode) {
    const std::string image = node("Image", "", picture);
    const std::string dot = R"("assets/image/other/red.png")";
    define("inner", {node("Rect", "rect", white)});
    define("all",
           {node("Image", "image", picture + R"(, "Scale9Enable": true, "BlendMod": "add")"),
            node("Text", "text",
                 R"("LabelText": "字", "TextColor": [1, 0, 0], "OutlineEnabled": true, "ShadowEnabled": true)"),
            node("Button", "button", fmt::format(R"("Default": {0}, "Over": {0}, "LabelText": "按")", image)),
            node("CheckBox", "box", fmt::format(R"("Default": {0}, "Over": {0}, "Check": {0})", dot)),
            node("Progress", "progress", picture + R"(, "Value": 50)"),
            node("CusSlider", "slider",
                 fmt::format(R"("BackBox": {0}, "BackProgress": {0}, "CursorDefault": {0}, "CursorOver": {0})", dot)),
            node("CusTextField", "field", R"("LabelText": "名")"), node("Container", "window", R"("Children": [])"),
            node("ProjectGroup", "nested", R"("FileData": "inner", "Color": [0, 1, 0])")});

    const auto layout = root.add(ui::load("all"));
    EXPECT_EQ(layout->f<ui::Sprite9Image>("image")->bounds(), (Bounds{10, 20, 210, 70}));
    EXPECT_EQ(layout->f<Image>("image")->blend, Blend::add);
    EXPECT_EQ(layout->f<ui::StrokeText>("text")->color(), (Color{1, 0, 0}));
    EXPECT_EQ(layout->f<ui::Button>("button")->getText(), "按");
    EXPECT_FALSE(layout->f<ui::CheckBox>("box")->isChecked());
    // Value 50 shows half of the 200 points of width: 10 + 100 = 110.
    EXPECT_EQ(layout->f("progress")->bounds().right, 110);
    EXPECT_EQ(layout->f<ui::SliderBar>("slider")->getValue(), 100);
    EXPECT_EQ(layout->f<ui::InputField>("field")->text(), "名");
    EXPECT_EQ(layout->f("window")->bounds(), (Bounds{10, 20, 210, 70}));
    // The slash leads into the nested layout, where the group's green has replaced the rect's own
    // white.
    EXPECT_EQ(layout->f<Shape>("nested/rect")->color(), (Color{0, 1, 0}));
    // The offsets add up: 10 for the group and 10 for the rect inside it.
    EXPECT_EQ(layout->f<Shape>("nested/rect")->contentBounds().left, 20);
    EXPECT_NE(ui::load("all")->find("image"), layout->find("image"));
}

TEST_F(Layouts, ABrokenOneNamesItsFileAndNode) {
    // The faults are an unknown class, a misspelt colour key and a picture that does not exist.
    // They sit one level down, so the message has to carry the outer group as well as the node.
    for (const std::string& broken : {node("TextAtlas", "bad", white), node("Rect", "bad", R"("Colour": 1)"),
                                      node("Image", "bad", white + R"(, "Path": "none.png")")}) {
        define("broken.json", {node("Group", "outer", R"("Children": [)" + broken + "]")});
        EXPECT_THAT([] { ui::load("broken.json"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::ContainsRegex("broken.json.*outer.*bad")));
    }
}

TEST_F(Layouts, EveryKeyFrameLastsATenthOfASecond) {
    // The "time" of 900 must have no effect. After 50 ms the first frame is halfway from 10 to
    // 110, at 60, and after 300 ms all three frames are over, each having left alone what it does
    // not mention.
    define(
        "moving", {node("Rect", "rect", white)},
        R"({"rect": [{"Position": {"x": 110, "y": 20}, "time": 900}, {"Alpha": 0.5}, {"Scale": {"x": 2, "y": 3}}]})");
    const auto layout = root.add(ui::load("moving"));
    layout->showEffect();
    const auto rect = layout->find("rect");
    wait(50ms);
    EXPECT_EQ(rect->x, 60);
    wait(250ms);
    EXPECT_EQ(std::tuple(rect->x, rect->alpha, rect->yScale), std::tuple(110, 0.5, 3));
}

TEST_F(Layouts, KeyFramesFindTheirObjectByTagWhereTwoShareAName) {
    const auto tagged = [&](std::string_view tag) {
        std::string rect = node("Rect", "rect", white);
        // 19 is the length of the text being replaced. The tag changes and the name stays "rect"
        // on both nodes.
        return rect.replace(rect.find(R"("ActionTag": "rect")"), 19, fmt::format(R"("ActionTag": "{}")", tag));
    };
    define("twins", {tagged("first"), tagged("second")}, R"({"first": [{"Position": {"x": 110, "y": 20}}]})");
    const auto layout = root.add(ui::load("twins"));
    layout->showEffect();
    wait(150ms);
    EXPECT_EQ(layout->children().front()->x, 110);
    // Of two nodes with one name, find returns the later, which has no key frames and stays at 10.
    EXPECT_EQ(layout->find("rect")->x, 10);
}

}  // namespace
}  // namespace tavorin
