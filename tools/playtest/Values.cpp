/*
 * Translates between the names and words of the playtest language and the game's values. Reading
 * tries the special names first, then preferences, then forms such as `count(Guard)`, and takes
 * what is left as the path of a field. Writing knows only the time scale, preferences and fields.
 * A single word gets its type from ParseLiteral, whether it is to be written or compared.
 */
#include "playtest/Values.h"

#include <cmath>

#include "engine/base/Text.h"
#include "engine/online/Analytics.h"
#include "engine/reflect/ByName.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Inspect.h"
#include "playtest/Lookup.h"

namespace quarry::playtest {
namespace {

constexpr std::string_view kPreference = "pref.";

/// What stands between the brackets, when `name` is a call of `function`.
std::optional<std::string_view> ArgumentOf(std::string_view function, std::string_view name) {
    // For `count`, the name `count(Guard)` shrinks to `(Guard)` and yields `Guard`. A name such as
    // `counter.total` has no bracket there, so it falls through to the later forms.
    if (!name.starts_with(function)) return std::nullopt;
    name.remove_prefix(function.size());
    if (!name.starts_with('(') || !name.ends_with(')')) return std::nullopt;
    // The name starts with one bracket and ends with the other, so it has at least two characters
    // and the length cannot wrap around.
    return Unquote(name.substr(1, name.size() - 2));
}

std::optional<std::string_view> PreferenceKey(std::string_view name) {
    if (!name.starts_with(kPreference)) return std::nullopt;
    return Unquote(name.substr(kPreference.size()));
}

int CountActive(const ClassInfo& type) {
    int count = 0;
    SearchClass(type, [&](Component&) {
        ++count;
        // Returning false keeps the search going, so that it counts beyond the first match.
        return false;
    });
    return count;
}

/// A whole number is stored as an integer, unless the key already holds a real.
void WritePreference(std::string_view key, std::string_view word) {
    const Value value = ParseLiteral(word);
    // NaN is the fallback for a key without a real, so any other result means that one is stored.
    const bool holdsReal = !std::isnan(Preferences::GetReal(key, NAN));
    if (value.Holds() == Value::Kind::Text) {
        Preferences::SetText(key, value.Text());
    } else if (value.Holds() == Value::Kind::Flag || (ParseInt(word) && !holdsReal)) {
        Preferences::SetInt(key, TruncateToInt(value.Number()));
    } else {
        Preferences::SetReal(key, static_cast<float>(value.Number()));
    }
}

}  // namespace

Value ReadValue(const Session& session, std::string_view name) {
    if (name == "scene") return session.HasQuit() ? "" : Scenes::ActiveName();
    if (name == "timeScale") return Time::Scale();
    // A key that was never written reads as 0, so a comparison with 0 holds for it.
    if (const auto key = PreferenceKey(name)) return Preferences::Has(*key) ? Preferences::Get(*key) : Value(0);
    if (const auto type = ArgumentOf("count", name)) return CountActive(ClassNamed(*type));
    if (const auto text = ArgumentOf("shown", name)) return Inspect::Shows(*text);
    if (const auto event = ArgumentOf("events", name)) return Analytics::Count(*event);
    if (const auto text = ArgumentOf("logged", name)) return session.journal.Count(*text);

    const Member field = FindMember(name);
    return FieldPath(field.name).Read(field.owner);
}

void WriteValue(std::string_view name, std::span<const std::string> words) {
    Arguments arguments(words, "set VALUE X");
    if (name == "timeScale") {
        Time::SetScale(arguments.Number());
    } else if (const auto key = PreferenceKey(name)) {
        WritePreference(*key, arguments.Word());
    } else {
        const Member field = FindMember(name);
        // Exactly three words make a vector. With two, only the first is taken here, and the
        // second is left for End to find.
        const Value value = words.size() == 3 ? arguments.ThreeNumbers() : ParseLiteral(arguments.Word());
        FieldPath(field.name).Write(field.owner, value);
    }
    arguments.End();
}

Value ParseLiteral(std::string_view word) {
    // The order decides the type: 12 is a number, but "12" in quotes fails to parse as one and
    // becomes a text.
    if (word == "true" || word == "false") return word == "true";
    if (const auto number = ParseReal(word)) return *number;
    return Unquote(word);
}

}  // namespace quarry::playtest
