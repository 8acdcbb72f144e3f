/*
 * Holds a parsed shader, picks the passes that its level of detail allows and compiles them on
 * demand into GL programs. GetActivePasses does the picking, IsSupported tries out each pass it
 * returns, and GetProgram compiles and remembers the result for each variant. The remembered
 * programs belong to one GL context generation and are dropped when it changes. Values and
 * keywords shared by all shaders live in one global property block, which the small functions at
 * the top open to scripts.
 */
#include "engine/render/Shader.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/shader/PropertyMarshal.h"

namespace engine {
namespace {

template <class T>
void SetGlobal(PropertyId id, T value) {
    Shader::Globals().Set(id, value);
}

// The template argument fixes the state, so that one body serves as both EnableKeyword and
// DisableKeyword for scripts.
template <bool kIsOn>
void SetGlobalKeyword(PropertyId keyword) {
    Shader::Globals().SetKeyword(keyword, kIsOn);
}

// A float is stored as the x of a vector: 0.5 becomes (0.5, 0, 0, 0).
void SetGlobalFloat(PropertyId id, float value) {
    SetGlobal(id, Vector4(value, 0, 0, 0));
}

void SetGlobalColor(PropertyId id, Color value) {
    SetGlobal(id, value.ToVector());
}

bool IsGlobalKeywordEnabled(PropertyId keyword) {
    return Shader::Globals().HasKeyword(keyword);
}

}  // namespace

void Shader::Describe(TypeBuilder<Shader>& type) {
    type.Constructor<std::string_view>("(text)")
        .Function<&Shader::FindBuiltIn>("FindBuiltIn(name)")
        .Function<SetGlobalFloat>("SetGlobalFloat(name, value)")
        .Function<SetGlobalColor>("SetGlobalColor(name, value)")
        .Function<SetGlobal<Vector4>>("SetGlobalVector(name, value)")
        .Function<SetGlobal<Ref<Texture>>>("SetGlobalTexture(name, value)")
        .Function<SetGlobalKeyword<true>>("EnableKeyword(keyword)")
        .Function<SetGlobalKeyword<false>>("DisableKeyword(keyword)")
        .Function<IsGlobalKeywordEnabled>("IsKeywordEnabled(keyword)")
        .Property<&Shader::GetGlobalMaximumDetail, &Shader::SetGlobalMaximumDetail>(
            "globalMaximumDetail")
        .Method<&Shader::GetTag>("GetTag(name)")
        .Property<&Shader::IsSupported>("isSupported")
        .Property<&Shader::GetRenderQueue>("renderQueue")
        .Property<&Shader::GetMaximumDetail, &Shader::SetMaximumDetail>("maximumDetail");
}

PropertyBlock& Shader::Globals() {
    // The local struct is a type that no other code can name, so no other call of Immortal can ask
    // for this same instance.
    struct GlobalValues : PropertyBlock {};
    return Immortal<GlobalValues>();
}

Shader::Shader(ShaderSource source) : m_Source(std::move(source)) {
    SetName(m_Source.name);
}

// Where a tag is repeated, this gives the value of the first one only, while HasTag looks at every
// one of them.
std::string_view Shader::GetTag(std::string_view name) const {
    const auto tag = std::ranges::find(m_Source.tags, name, &ShaderSource::Tag::name);
    return tag == m_Source.tags.end() ? std::string_view() : tag->value;
}

bool Shader::HasTag(std::string_view name, std::string_view value) const {
    return std::ranges::any_of(m_Source.tags, [&](const ShaderSource::Tag& tag) {
        return tag.name == name && tag.value == value;
    });
}

// The first pass that fits sets the level, and the run ends where the level changes, so passes
// must be stored with the highest detail first and equal details side by side. With details 300,
// 300 and 200, a maximum of 400 gives the first two passes, 250 gives the last, and 100 gives
// none.
std::span<const ShaderPass> Shader::GetActivePasses() const {
    const auto& passes = m_Source.passes;
    const auto first =
        std::ranges::find_if(passes, [detail = std::min(m_MaximumDetail, s_GlobalMaximumDetail)](
                                         const ShaderPass& pass) { return pass.detail <= detail; });
    // When no pass fits, this searches an empty range, so the end iterator in `first` is not
    // dereferenced.
    const auto last = std::find_if(
        first, passes.end(), [&](const ShaderPass& pass) { return pass.detail != first->detail; });
    return {first, last};
}

bool Shader::IsSupported() const {
    const auto passes = GetActivePasses();
    // Without the check for empty, all_of below would answer true for a shader that has nothing to
    // draw.
    if (passes.empty() || !GlContext::Ensure()) return false;
    return std::ranges::all_of(passes, [&](const ShaderPass& pass) {
        // The active passes are a view into the source's own vector, so a pass's address gives its
        // index there, which is what a variant refers to.
        const auto index = static_cast<std::size_t>(&pass - m_Source.passes.data());
        return GetProgram({.pass = index}) != nullptr;
    });
}

const GlProgram* Shader::GetProgram(const ShaderVariant& variant) const {
    // Programs from an earlier context mean nothing in the present one. Clearing them also makes
    // every pointer returned before invalid, so callers must not keep one across a change of
    // context.
    if (std::exchange(m_Generation, GlContext::Generation()) != GlContext::Generation()) {
        m_Compiled.clear();
    }
    const auto known = std::ranges::find(m_Compiled, variant, &Compiled::variant);
    if (known != m_Compiled.end()) return known->program.get();

    // The entry is added before compiling, so a failure leaves a null program behind. The next
    // request finds that entry and returns null without compiling or logging again.
    auto& program = m_Compiled.emplace_back(Compiled{variant}).program;
    try {
        program = std::make_unique<GlProgram>(variant.VertexCode(m_Source),
                                              variant.FragmentCode(m_Source));
    } catch (const std::exception& error) {
        LogError(Format("The shader \"{0}\" does not compile: {1}", GetName(), error.what()));
    }
    return program.get();
}

}  // namespace engine
