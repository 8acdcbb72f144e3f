/*
 * Turns a clip's JSON into an AnimationClip, one member at a time. Build makes the clip first and
 * then walks the file's members, which either set a property directly or go through ReadCurve and
 * ReadEvent. The helpers throw on a bad value and the Mistakes object gathers the errors, so one
 * import can report several. ReadNumbers and ReadWrapMode stand outside the unnamed namespace,
 * which lets other importers call them, as the one for controllers does with ReadWrapMode.
 */
#include <cmath>
#include <stdexcept>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/import/AnimationImporters.h"
#include "engine/animation/import/ReadAnimation.h"
#include "engine/content/AssetImport.h"

namespace engine {
namespace {

constexpr std::pair<const char*, AnimatedProperty> kProperties[] = {
    {"translation", AnimatedProperty::Translation},
    {"rotation", AnimatedProperty::Rotation},
    {"scale", AnimatedProperty::Scale},
};

constexpr std::pair<const char*, KeyInterpolation> kInterpolations[] = {
    {"step", KeyInterpolation::Step},
    {"linear", KeyInterpolation::Linear},
    {"cubic", KeyInterpolation::Cubic},
};

}  // namespace

std::vector<float> ReadNumbers(const Json& json) {
    std::vector<float> numbers;
    // The cap bounds only the memory set aside beforehand, not how many numbers are read; the
    // vector still grows for a longer list.
    numbers.reserve(std::min(json.AsArray().size(), AnimationClip::kMaxKeys * 12));
    for (const Json& number : json.AsArray()) {
        const double value = number.AsNumber();
        // Tested as a double, before narrowing: 1e39 is finite as a double but lies beyond the
        // range of a float.
        if (!std::isfinite(value) || std::abs(value) > 1e30) {
            throw std::invalid_argument("a number is out of range");
        }
        numbers.push_back(static_cast<float>(value));
    }
    return numbers;
}

constexpr std::pair<const char*, WrapMode> kWrapModes[] = {
    {"Default", WrapMode::Default},
    {"Once", WrapMode::Once},
    {"Loop", WrapMode::Loop},
    {"PingPong", WrapMode::PingPong},
    {"ClampForever", WrapMode::ClampForever},
};

WrapMode ReadWrapMode(const Json& json) {
    return ReadNamed(json, kWrapModes);
}

namespace {

NodeCurve ReadCurve(Mistakes& mistakes, const Json& json) {
    // Fields that the JSON leaves out keep the defaults of NodeCurve. An unknown key throws, so a
    // misspelt name is reported and not silently dropped.
    NodeCurve curve;
    mistakes.ForEachMember(json, [&](const std::string& key, const Json& value) {
        if (key == "path") {
            curve.path = value.AsText();
        } else if (key == "property") {
            curve.property = ReadNamed(value, kProperties);
        } else if (key == "interpolation") {
            curve.interpolation = ReadNamed(value, kInterpolations);
        } else if (key == "times") {
            curve.times = ReadNumbers(value);
        } else if (key == "values") {
            curve.values = ReadNumbers(value);
        } else {
            throw std::invalid_argument("unknown field");
        }
    });
    return curve;
}

AnimationEvent ReadEvent(Mistakes& mistakes, const Json& json) {
    AnimationEvent event;
    mistakes.ForEachMember(json, [&](const std::string& key, const Json& value) {
        if (key == "time") {
            event.time = static_cast<float>(value.AsNumber());
        } else if (key == "function") {
            // This becomes the message that SendEvents sends to the node, with the event's text as
            // its argument.
            event.functionName = value.AsText();
        } else if (key == "text") {
            event.text = value.AsText();
        } else {
            throw std::invalid_argument("unknown field");
        }
    });
    return event;
}

}  // namespace

void ClipImporter::Build(AssetImport& import) {
    Mistakes& mistakes = import.GetMistakes();
    const auto clip = import.Make<AnimationClip>();
    mistakes.ForEachMember(m_Json, [&](const std::string& key, const Json& value) {
        if (key == "length") {
            clip->SetLength(static_cast<float>(value.AsNumber()));
        } else if (key == "wrapMode") {
            clip->SetWrapMode(ReadWrapMode(value));
        } else if (key == "curves") {
            ForEachItem(mistakes, value, [&](const Json& item) {
                // The curve is read even after an earlier mistake, so that its own mistakes are
                // reported in the same import.
                NodeCurve curve = ReadCurve(mistakes, item);
                // Any mistake fails the file, so a curve read wrong is left out.
                if (mistakes.IsEmpty()) clip->AddCurve(std::move(curve));
            });
        } else if (key == "events") {
            ForEachItem(mistakes, value, [&](const Json& item) {
                AnimationEvent event = ReadEvent(mistakes, item);
                // The test covers the whole file so far, so a mistake in a curve read earlier also
                // keeps this event out.
                if (mistakes.IsEmpty()) clip->AddEvent(std::move(event));
            });
        } else {
            throw std::invalid_argument("unknown field");
        }
    });
}

}  // namespace engine
