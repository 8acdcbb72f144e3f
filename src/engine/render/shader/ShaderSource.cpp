/*
 * Parses the text of a shader file into a ShaderSource in one pass over its lines. Lines that
 * start with @ are directives, which declare properties, set pass state or choose where code goes;
 * other lines that aren't blank are GLSL, appended to the current target. Order matters: state and
 * stage directives act on the latest pass, and state can only refer to properties declared above
 * it. Once the lines are read, a final step checks that the required parts exist, adds implied
 * properties and settles the queue.
 */
#include "engine/render/shader/ShaderSource.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

using Words = std::span<const std::string_view>;

// The index of a word here is cast to PropertyType, so the order has to follow that enum. The pass
// kinds below depend on PassKind in the same way.
constexpr std::string_view kTypeNames[] = {"float", "vector", "color", "texture", "texture3d"};
constexpr std::string_view kPassKinds[] = {"opaque", "transparent", "canvas", "screen"};
constexpr std::string_view kQueueNames[] = {"background", "opaque", "cutout", "transparent",
                                            "overlay"};
// Runs parallel to kQueueNames: "cutout" has index 2 and so gives 2450.
constexpr int kQueues[] = {RenderQueue::kBackground, RenderQueue::kOpaque, RenderQueue::kCutout,
                           RenderQueue::kTransparent, RenderQueue::kOverlay};
constexpr std::string_view kPlainNames[] = {"white", "black", "grey", "clear", "normal"};
constexpr Vector4 kWhite = {1, 1, 1, 1};
// Runs parallel to kPlainNames, so a new name needs its colour at the same index.
constexpr Vector4 kPlainColors[] = {
    kWhite, {0, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 0}, {0.5f, 0.5f, 1, 1}};

[[noreturn]] void Fail(const std::string& text) {
    throw std::invalid_argument(text);
}

// Splits at runs of blanks, so no word is empty. The results are views into the line and are valid
// only as long as its text.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    for (auto start = line.find_first_not_of(kBlanks); start != line.npos;) {
        const auto end = line.find_first_of(kBlanks, start);
        // For the last word, end is npos; substr then stops at the end of the line, and the next
        // search finds nothing, which ends the loop.
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(kBlanks, end);
    }
    return words;
}

void ExpectCount(Words words, std::size_t least, std::size_t most, std::string_view form) {
    if (words.size() < least || words.size() > most) Fail(Format("expected {0}", form));
}

// Gives the index of the word, for use as an enumerator or as a position in a parallel table. The
// message for an unknown word lists the valid ones.
int Choose(std::string_view word, Words choices) {
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end()) {
        Fail(Format("'{0}' is not one of: {1}", word, Join(choices, ", ")));
    }
    return static_cast<int>(found - choices.begin());
}

int ReadInt(std::string_view word) {
    if (const auto value = ParseInt(word)) return *value;
    Fail(Format("'{0}' is not a whole number", word));
}

float ReadFloat(std::string_view word) {
    if (const auto value = ParseFloat(word)) return *value;
    Fail(Format("'{0}' is not a number", word));
}

PropertyId ReadIdentifier(std::string_view word) {
    const auto isLetter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    // The word must not be empty, because its first character is read; words from SplitWords meet
    // this. A name such as "2nd" is refused for its leading digit. The mask keeps the argument of
    // isdigit out of the negative range.
    if (!std::ranges::all_of(word, isLetter) || std::isdigit(word.front() & 0xFF)) {
        Fail(Format("'{0}' cannot be a name in GLSL", word));
    }
    return word;
}

// Gives the state that a pass has before its own directives change it. Opaque passes keep the
// RenderState defaults. Transparent and canvas passes blend by alpha and still test depth, while
// screen passes overwrite the target and ignore depth.
RenderState InitialState(PassKind kind) {
    RenderState state;
    if (kind == PassKind::Opaque) return state;
    state.depthWrite = false;
    if (kind != PassKind::Transparent) state.cull = CullSide::Off;
    if (kind == PassKind::Screen) {
        state.depthTest = Comparison::Always;
    } else {
        state.source = BlendFactor::SourceAlpha;
        // The source alpha factor stays One, so coverage builds up: alpha 0.5 drawn over 0.5 gives
        // 0.5 + 0.5 * 0.5 = 0.75. With SourceAlpha there it would stay at 0.5.
        state.target = state.targetAlpha = BlendFactor::OneMinusSourceAlpha;
    }
    return state;
}

/// Reads a shader file line by line.
class Parser {
public:
    ShaderSource Run(std::string_view text) {
        text = SkipByteOrderMark(text);
        for (m_Line = 1; !text.empty(); ++m_Line) {
            const auto line = text.substr(0, text.find('\n'));
            // The extra 1 drops the line break. A last line without one has nothing more to drop,
            // hence the limit: for "ab" it removes 2 characters, not 3.
            text.remove_prefix(std::min(line.size() + 1, text.size()));
            try {
                ReadLine(line);
            } catch (const std::invalid_argument& error) {
                // Helpers throw without knowing where they are, and the line number is added here.
                // Finish runs outside the loop, since its errors concern the file as a whole.
                Fail(Format("line {0}: {1}", m_Line, error.what()));
            }
        }
        Finish();
        return std::move(m_Source);
    }

private:
    void ReadLine(std::string_view line) {
        // Comments are cut off before the split, so a line with nothing else counts as blank, and
        // directives can have comments after them.
        const auto words = SplitWords(line.substr(0, line.find("//")));
        if (words.empty()) return;
        if (words.front().starts_with('@')) return ReadDirective(words[0], Words(words).subspan(1));
        // The driver's messages then count lines as the file does.
        if (m_Line != m_LastCodeLine + 1) *m_Code += Format("#line {0}\n", m_Line);
        m_Code->append(line.substr(0, line.find("//"))).push_back('\n');
        m_LastCodeLine = m_Line;
    }

    void ReadDirective(std::string_view name, Words words) {
        if (name == "@shader") return ReadName(words);
        if (name == "@property") return ReadProperty(words);
        if (name == "@keywords") return ReadKeywords(words);
        if (name == "@tag") return ReadTag(words);
        if (name == "@queue") return ReadQueue(words);
        if (name == "@detail") return ReadDetail(words);
        if (name == "@pass") return BeginPass(words);
        // Pass() throws when no pass has begun, so stage code cannot be attached to nothing.
        if (name == "@vertex") return BeginCode(Pass().vertex, words);
        if (name == "@fragment") return BeginCode(Pass().fragment, words);
        if (name == "@blend") return ReadBlend(words);
        if (name == "@depth-test") return ReadState(words, {&StateField::kDepthTest});
        if (name == "@depth-write") return ReadState(words, {&StateField::kDepthWrite});
        if (name == "@cull") return ReadState(words, {&StateField::kCull});
        if (name == "@channels") return ReadState(words, {&StateField::kChannels});
        if (name != "@stencil") Fail(Format("unknown directive {0}", name));
        ReadState(words, {&StateField::kStencilReference, &StateField::kStencilTest,
                          &StateField::kStencilAction});
    }

    void ReadName(Words words) {
        if (words.empty()) Fail("expected @shader NAME");
        // The words are views into one line, so running from the start of the first to the end of
        // the last keeps the blanks between them as written.
        m_Source.name.assign(words.front().data(), words.back().data() + words.back().size());
    }

    void ReadProperty(Words words) {
        // Up to four numbers can follow the type and name; floats and textures are held to one
        // value further down.
        ExpectCount(words, 2, 6, "@property TYPE NAME [VALUE]");
        ShaderProperty property{ReadIdentifier(words[1]),
                                static_cast<PropertyType>(Choose(words[0], kTypeNames))};
        if (m_Source.FindProperty(property.id)) Fail(Format("{0} is declared twice", words[1]));
        const Words value = words.subspan(2);
        const bool isTexture =
            property.type == PropertyType::Texture || property.type == PropertyType::Texture3D;
        if (isTexture || property.type == PropertyType::Float)
            ExpectCount(value, 0, 1, "one value");
        if (isTexture || property.type == PropertyType::Color) property.initial = kWhite;
        if (!isTexture) {
            // Components that aren't given keep their initial value, so a colour written as "1 0
            // 0" becomes opaque red (1, 0, 0, 1).
            for (int i = 0; i < std::ssize(value); ++i) property.initial[i] = ReadFloat(value[i]);
        } else if (!value.empty()) {
            property.initial = kPlainColors[Choose(value[0], kPlainNames)];
        }
        m_Source.properties.push_back(property);
    }

    void ReadKeywords(Words words) {
        for (const auto word : words) m_Source.keywords.push_back(ReadIdentifier(word));
        // The limit applies to the total, since several @keywords lines add up.
        if (m_Source.keywords.size() > ShaderSource::kMaxKeywords) {
            Fail(Format("a shader has at most {0} keywords", ShaderSource::kMaxKeywords));
        }
    }

    void ReadTag(Words words) {
        ExpectCount(words, 2, 2, "@tag NAME VALUE");
        m_Source.tags.push_back({std::string(words[0]), std::string(words[1])});
    }

    void ReadQueue(Words words) {
        ExpectCount(words, 1, 1, "@queue NAME or @queue NUMBER");
        // The first character decides, so "2450" is read as a number, while "-5" is looked up as a
        // name and refused.
        const bool isNumber = std::isdigit(static_cast<unsigned char>(words[0].front()));
        m_Queue = isNumber ? ReadInt(words[0]) : kQueues[Choose(words[0], kQueueNames)];
    }

    void ReadDetail(Words words) {
        ExpectCount(words, 1, 1, "@detail NUMBER");
        m_Detail = ReadInt(words[0]);
        // The comparison is with the latest pass, so equal levels are fine: 300 then 200 is
        // accepted, 200 then 300 is not. Before the first pass there is nothing to compare with.
        if (!m_Source.passes.empty() && m_Detail > Pass().detail) {
            Fail("levels of detail go from the highest down");
        }
    }

    void BeginPass(Words words) {
        ExpectCount(words, 1, 1, "@pass KIND");
        const auto kind = static_cast<PassKind>(Choose(words[0], kPassKinds));
        // The level of detail carries over to later passes until another @detail line changes it.
        m_Source.passes.push_back({.kind = kind, .state = InitialState(kind), .detail = m_Detail});
        // Adding a pass can move the earlier ones in memory, which would leave m_Code dangling if
        // it weren't set again here. Code directly below @pass goes into the pass's shared text.
        m_Code = &Pass().shared;
    }

    void BeginCode(std::string& code, Words words) {
        ExpectCount(words, 0, 0, "the code on the next line");
        // The text isn't cleared, so a second @fragment in the same pass continues the first.
        m_Code = &code;
    }

    void ReadBlend(Words words) {
        constexpr std::string_view kOff[] = {"one", "zero"};
        if (words.size() == 1 && words[0] == "off") words = kOff;
        if (words.size() != 2 && words.size() != 4) Fail("expected off, or two or four factors");
        ReadState(words.first(2), {&StateField::kSource, &StateField::kTarget});
        // With two factors, first(2) and last(2) are the same pair, so colour and alpha blend
        // alike. With four, the second pair is for alpha alone.
        ReadState(words.last(2), {&StateField::kSourceAlpha, &StateField::kTargetAlpha});
    }

    // Reads one word for each field, in the order of the list. A word that starts with $ names a
    // float property: it is recorded as a binding, and the pass's state keeps its present value
    // for that field.
    void ReadState(Words words, std::initializer_list<const StateField*> fields) {
        ExpectCount(words, fields.size(), fields.size(), Format("{0} value(s)", fields.size()));
        auto next = words.begin();
        for (const StateField* field : fields) {
            const std::string_view word = *next++;
            if (word.starts_with('$')) {
                Pass().bindings.push_back({field, DeclaredFloat(word.substr(1))});
            } else {
                // A field without a word list, as opposed to one with named choices, takes a whole
                // number.
                field->Set(Pass().state,
                           field->words.empty() ? ReadInt(word) : Choose(word, field->words));
            }
        }
    }

    PropertyId DeclaredFloat(std::string_view name) const {
        // Only the properties read so far are searched, which is why a declaration has to come
        // first.
        const ShaderProperty* property = m_Source.FindProperty(name);
        if (!property || property->type != PropertyType::Float) {
            Fail(Format("no float property {0} is declared above", name));
        }
        return property->id;
    }

    // The reference is good only until the next pass is added, so callers fetch it anew.
    ShaderPass& Pass() {
        if (m_Source.passes.empty()) Fail("this belongs after a @pass line");
        return m_Source.passes.back();
    }

    void Imply(PropertyId id, PropertyType type) {
        // A declaration in the file wins, along with its type and initial value.
        if (!m_Source.FindProperty(id)) m_Source.properties.push_back({id, type, kWhite});
    }

    void Finish() {
        if (m_Source.name.empty()) Fail("the @shader line is missing");
        if (m_Source.passes.empty()) Fail("there is no @pass");
        for (const ShaderPass& pass : m_Source.passes) {
            // Vertex code is optional, but a fragment stage is required of each pass.
            if (pass.fragment.empty()) Fail("a @pass has no @fragment code");
            const bool isCanvas = pass.kind == PassKind::Canvas;
            if (isCanvas) Imply(PropertyId::MainColor(), PropertyType::Color);
            if (isCanvas || pass.kind == PassKind::Screen) {
                Imply(PropertyId::MainTexture(), PropertyType::Texture);
            }
        }
        // The first pass alone decides the default: opaque gives 2000, any other kind 3000. An
        // explicit @queue overrides it.
        const bool isOpaque = m_Source.passes.front().kind == PassKind::Opaque;
        m_Source.queue =
            m_Queue.value_or(isOpaque ? RenderQueue::kOpaque : RenderQueue::kTransparent);
    }

    ShaderSource m_Source;
    // Code above the first @pass lands in the text shared by the whole file. The pointer refers
    // into this same object, so a Parser must not be copied or moved.
    std::string* m_Code = &m_Source.shared;
    std::optional<int> m_Queue;
    int m_Detail = 0;
    int m_Line = 0;
    int m_LastCodeLine = -1;
};

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text) {
    // A fresh Parser is needed each time, because Run moves its result out and leaves its counters
    // where they ended.
    return Parser().Run(text);
}

const ShaderProperty* ShaderSource::FindProperty(PropertyId id) const {
    const auto found = std::ranges::find(properties, id, &ShaderProperty::id);
    // The pointer leads into the vector, so adding a property can invalidate it.
    return found == properties.end() ? nullptr : &*found;
}

}  // namespace engine
