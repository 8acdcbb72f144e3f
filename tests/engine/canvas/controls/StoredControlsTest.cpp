/*
 * Reads controls from JSON in the way stored content is read, then checks what they hold once a
 * live copy is on the canvas.
 */
#include "../CanvasFixture.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/input/InputField.h"
#include "engine/script/Stored.h"

namespace engine {
namespace {

class StoredControls : public CanvasFixture {
protected:
    /// Fills the control as a template would, before it wakes.
    template <class T>
    T& Load(std::string_view json) {
        // The values go into a template's component, and the clone under the canvas is what the
        // caller gets, so waking sees them already filled in.
        const Ref<SceneNode> source = SceneNode::CreateTemplate("Control");
        ReadStored(ToInstance(source->AddComponent<T>()), TypeOf<T>(), Json::Parse(json), {});
        return *source->Clone(&canvas->GetTransform())->template GetComponent<T>();
    }
};

TEST_F(StoredControls, ValuesOutOfRangeAreClampedOnWaking) {
    EXPECT_EQ(Load<Slider>(R"({"value": 70, "maxValue": 50})").GetValue(), 50);
    // With two options the last index is 1, so 7 comes down to it.
    EXPECT_EQ(Load<Dropdown>(R"({"value": 7, "options": ["Low", "High"]})").GetValue(), 1);
}

TEST_F(StoredControls, AStoredTextCanBeEdited) {
    InputField& field = Load<InputField>(R"({"text": "名字", "colors": {"fadeDuration": 2}})");
    field.SelectAll();
    EXPECT_EQ(field.GetSelectedText(), "名字");
    EXPECT_EQ(field.GetColors().fadeDuration, 2);
}

}  // namespace
}  // namespace engine
