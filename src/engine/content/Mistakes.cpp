#include "engine/content/Mistakes.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

// Hostile content could otherwise make a report far larger than itself.
constexpr size_t kMaxLines = 500;
constexpr size_t kMaxLineLength = 1000;

}  // namespace

void Mistakes::Add(std::string_view what) {
    for (const std::string& line : Split(what, '\n')) {
        if (m_Lines.size() == kMaxLines) m_Lines.emplace_back("and more mistakes");
        if (m_Lines.size() > kMaxLines) return;
        m_Lines.push_back((m_Place + line).substr(0, kMaxLineLength));
    }
}

void Mistakes::At(std::string_view place, FunctionRef<void()> work) {
    const size_t outer = m_Place.size();
    if (!place.empty()) m_Place.append(place).append(": ");
    try {
        work();
    } catch (const std::exception& error) {
        Add(error.what());
    }
    m_Place.resize(outer);
}

void Mistakes::ForEachMember(const Json& object,
                             FunctionRef<void(const std::string&, const Json&)> read) {
    for (const auto& [key, value] : object.AsObject()) At(key, [&] { read(key, value); });
}

std::string Mistakes::ToString() const {
    return Join(m_Lines, "\n");
}

void Mistakes::ThrowIfAny() const {
    if (!IsEmpty()) throw std::runtime_error(ToString());
}

void LogMistakesAt(std::string_view place, FunctionRef<void()> work) {
    Mistakes mistakes;
    mistakes.At(place, work);
    if (!mistakes.IsEmpty()) LogError(mistakes.ToString());
}

}  // namespace engine
