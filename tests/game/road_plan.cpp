/*
 * Reads the plan of a scripted road from a text file of "key = value" lines and answers questions
 * about the boosts it buys. Each line loses its comment and spaces, then goes to a number field, a
 * text field or the outcome. The first line that fits none of them ends the reading with an error
 * that names the file and the line.
 */
#include "road_plan.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// The whole text must be a number: "12" passes, while "12x", "+5" and an empty text are refused. A
// refused text can still have changed the value, as "12x" leaves 12 in it.
bool readInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end;
}

// Empty parts are dropped, so "bomb,,blood" gives two items and an empty text gives none.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    std::istringstream parts(text);
    for (std::string item; std::getline(parts, item, ',');) {
        if (!item.empty()) {
            items.push_back(item);
        }
    }
    return items;
}

}  // namespace

int RoadPlan::boostPrice() const {
    // What the pre-start pop-up charges for each boost.
    static const std::map<std::string, int> kPrices = {
        {"bomb", 3000}, {"blood", 3000}, {"wingmen", 3000}, {"invincible", 4000}};
    // Each entry counts, repeated ones too, and an unknown name adds 0. "bomb,invincible" comes to
    // 7000.
    int price = 0;
    for (const std::string& boost : boosts) {
        auto found = kPrices.find(boost);
        price += found == kPrices.end() ? 0 : found->second;
    }
    return price;
}

bool RoadPlan::bought(const std::string& boost) const {
    return std::find(boosts.begin(), boosts.end(), boost) != boosts.end();
}

// On failure the message goes to *error, which must not be null, and no plan is returned. On
// success *error is left alone.
std::optional<RoadPlan> readRoadPlan(const std::string& path, std::string* error) {
    std::ifstream file(path);
    if (!file) {
        *error = "cannot read " + path;
        return std::nullopt;
    }
    RoadPlan plan;
    // The pointers lead into the local plan, so a number is written straight into its field.
    const std::map<std::string, int*> numbers = {
        {"level", &plan.level},     {"plane", &plan.plane},
        {"upgrade", &plan.upgrade}, {"gold", &plan.gold},
        {"dollars", &plan.dollars}, {"lives", &plan.lives},
        {"bottles", &plan.bottles}, {"unlocked", &plan.unlocked},
        {"revives", &plan.revives}, {"bosses_at_least", &plan.bossesAtLeast},
    };
    std::string line;
    // Blank and comment lines are counted as well, so the number in an error matches the file.
    // When a key appears twice, the later line wins.
    for (int number = 1; std::getline(file, line); ++number) {
        // Without a '#', find() returns npos, and min() turns that into the line's length, so
        // nothing is erased. "gold = 260 # start" ends up as "gold=260".
        line.erase(std::min(line.find('#'), line.size()));
        line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
        if (line.empty()) {
            continue;
        }
        const std::size_t equals = line.find('=');
        const std::string key = line.substr(0, equals);
        // Without an equals sign the whole line is the key and the value is empty.
        const std::string value = equals == std::string::npos ? "" : line.substr(equals + 1);
        auto number_field = numbers.find(key);
        // A number key with an unreadable value does not stop here. It falls through to the
        // branches below, matches none and ends in the error.
        if (number_field != numbers.end() && readInt(value, *number_field->second)) {
            continue;
        }
        if (key == "name") {
            plan.name = value;
        } else if (key == "boosts") {
            plan.boosts = splitList(value);
        } else if (key == "outcome" && (value == "won" || value == "lost")) {
            plan.won = value == "won";
        } else if (key == "leave") {
            plan.leave = value;
        } else {
            *error = path + ":" + std::to_string(number) + ": cannot use '" + line + "'";
            return std::nullopt;
        }
    }
    return plan;
}
