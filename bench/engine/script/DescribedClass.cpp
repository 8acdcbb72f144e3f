// A typical class of 30 members. DescriptionBench times the compilation of this file.
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace bench {

using namespace engine;

// Its members cover many kinds of signature and field: references, pointers, containers,
// callbacks, const and static functions. The bodies are trivial, so that the description is what
// sets the two compilations apart. With WITHOUT_DESCRIPTION defined, Describe is declared but has
// no body, which is enough to compile the file though not to link a use of it.
struct Typical : Component {
    static void Describe(TypeBuilder<Typical>& type);

    void Play() {}
    void Stop(bool) {}
    void Show(int, float) {}
    void Load(const std::string&, Callback<void()>) {}
    void Attach(SceneNode&, Transform*) {}
    void Fill(const std::vector<int>&) {}
    bool Has(const std::string&) const { return false; }
    bool TryGet(int, std::string&) const { return false; }
    // Returns the exclusive or and not the sum: 3 and 1 give 2.
    int Add(int a, int b) { return a ^ b; }
    float Measure(Vector2 size) const { return size.x; }
    Vector3 Move(Vector3 to, float) { return to; }
    std::string GetTitle() const { return title; }
    void SetTitle(const std::string& value) { title = value; }
    int GetCount() const { return count; }
    void SetCount(int value) { count = value; }
    static int Total() { return 0; }
    static void Reset(bool) {}

    Ref<SceneNode> target;
    Ref<Transform> content;
    std::vector<Ref<SceneNode>> items;
    std::vector<std::string> names;
    std::string title;
    Vector2 spacing;
    Vector3 offset;
    float speed = 0;
    float delay = 0;
    int count = 0;
    bool loops = false;
    Callback<void()> onDone;
    Callback<void(int)> onSelect;
    Callback<void(SceneNode*, float)> onMove;
};

#ifndef WITHOUT_DESCRIPTION
// Every member pointer is a template argument, so each entry makes the compiler instantiate
// builder code for that member's own type.
void Typical::Describe(TypeBuilder<Typical>& type) {
    using T = Typical;
    // Some members are described twice under different names: content is stored as m_Content and
    // is also the property content, and offset and count follow the same pattern. The title is
    // reached only through its getter and setter. Static functions go through Function, the others
    // through Method.
    type.StoredField<&T::target>("target")
        .StoredField<&T::spacing>("spacing")
        .StoredField<&T::speed>("speed")
        .StoredField<&T::loops>("loops")
        .Stored<&T::content>("m_Content")
        .Stored<&T::items>("m_Items")
        .Stored<&T::offset>("m_Offset")
        .Stored<&T::delay>("m_Delay")
        .Stored<&T::count>("m_Count")
        .Field<&T::names>("names")
        .Field<&T::onDone>("onDone")
        .Field<&T::onSelect>("onSelect")
        .Field<&T::onMove>("onMove")
        .Property<&T::content>("content")
        .Property<&T::offset>("offset")
        .Property<&T::GetTitle, &T::SetTitle>("title")
        .Property<&T::GetCount, &T::SetCount>("count")
        .Method<&T::Play>("Play")
        .Method<&T::Stop>("Stop", false)
        .Method<&T::Show>("Show")
        .Method<&T::Load>("Load")
        .Method<&T::Attach>("Attach")
        .Method<&T::Fill>("Fill")
        .Method<&T::Has>("Has")
        .Method<&T::TryGet>("TryGet")
        .Method<&T::Add>("Add")
        .Method<&T::Measure>("Measure")
        .Method<&T::Move>("Move")
        .Function<&T::Total>("Total")
        .Function<&T::Reset>("Reset");
}
#endif

}  // namespace bench
