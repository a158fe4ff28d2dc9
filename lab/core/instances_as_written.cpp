/*
 * Reads the text through the JSON parser's events and accepts one fixed layout only. Events become
 * a flat list of tokens; when a selection or an instance closes, a cursor checks the tokens since
 * its start against the expected order and copies the numbers out, after which those tokens are
 * cut off. Selections gather in listed_ until their instance closes and CheckedInstance gets both.
 * At the end only the outer frame may be left, and a false from any step makes the whole result
 * empty.
 */
#include "lab/core/instances_as_written.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <exception>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

namespace {

using json = nlohmann::json;

enum class EKey : std::uint8_t {
    Instances,
    Table,
    Capacity,
    Weights,
    Values,
    Optimum,
    BacktrackingSelection,
    OptimalSelections,
    Selections,
    Key,
    Items,
    Weight,
    Value,
    Fitness,
};

// A name outside the table gives nothing, which makes the key event return false and so stops the
// parser.
std::optional<EKey> KeyOf(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, EKey>, 14> keys = {{
        {"instances", EKey::Instances},
        {"table", EKey::Table},
        {"capacity", EKey::Capacity},
        {"weights", EKey::Weights},
        {"values", EKey::Values},
        {"optimum", EKey::Optimum},
        {"backtracking_selection", EKey::BacktrackingSelection},
        {"optimal_selections", EKey::OptimalSelections},
        {"selections", EKey::Selections},
        {"key", EKey::Key},
        {"items", EKey::Items},
        {"weight", EKey::Weight},
        {"value", EKey::Value},
        {"fitness", EKey::Fitness},
    }};
    for (const auto& [text, key] : keys) {
        if (name == text) {
            return key;
        }
    }
    return std::nullopt;
}

enum class EToken : std::uint8_t {
    StartObject,
    EndObject,
    StartArray,
    EndArray,
    Key,
    Integer,
    Text
};

struct TToken {
    EToken Kind;
    std::int64_t Value = 0;  // a key's EKey, an integer's value
};

// Takes the tokens in the order InstancesJson writes them; each step false where they are not.
class TCursor {
  public:
    // Holds a reference to the tokens, so the list must not be cut before the cursor has taken its
    // last step.
    TCursor(const std::vector<TToken>& tokens, std::size_t from) : tokens_(tokens), at_(from) {}

    bool Next(EToken kind) {
        if (!Peek(kind)) {
            return false;
        }
        ++at_;
        return true;
    }
    bool Peek(EToken kind) const { return at_ < tokens_.size() && tokens_[at_].Kind == kind; }
    bool Key(EKey key) {
        return Peek(EToken::Key) && tokens_[at_].Value == static_cast<std::int64_t>(key) &&
               Next(EToken::Key);
    }
    template <class Number>
    bool Integer(Number& number) {
        if (!Peek(EToken::Integer)) {
            return false;
        }
        // The token is consumed before its range is checked, so after a false the cursor may have
        // moved; the callers give up at once and never retry.
        const std::int64_t value = tokens_[at_++].Value;
        if constexpr (!std::is_same_v<Number, std::int64_t>) {
            if (value < std::numeric_limits<Number>::min() ||
                value > std::numeric_limits<Number>::max()) {
                return false;
            }
        }
        number = static_cast<Number>(value);
        return true;
    }
    template <class Number>
    bool Integers(std::vector<Number>& numbers) {
        if (!Next(EToken::StartArray)) {
            return false;
        }
        while (Peek(EToken::Integer)) {
            // The element is added first and then filled through the reference. An empty list
            // skips the loop and is accepted.
            if (!Integer(numbers.emplace_back())) {
                return false;
            }
        }
        return Next(EToken::EndArray);
    }
    bool AtEnd() const { return at_ == tokens_.size(); }

  private:
    const std::vector<TToken>& tokens_;
    std::size_t at_;
};

// The file's events as tokens: each selection taken at its end and each instance at its end
// (checked by the rules of the full reader), their tokens then dropped. Any event the written
// file does not hold ends the reading.
class TReader final : public nlohmann::json_sax<json> {
  public:
    std::vector<TStudyInstance> Instances;

    bool null() override { return false; }
    bool boolean(bool) override { return false; }
    bool number_integer(number_integer_t number) override { return Put(EToken::Integer, number); }
    bool number_unsigned(number_unsigned_t number) override {
        // The parser reports whole numbers without a minus sign here; one above 2^63 - 1 has no
        // place in a token and ends the reading.
        return number <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()) &&
               Put(EToken::Integer, static_cast<std::int64_t>(number));
    }
    bool number_float(number_float_t, const string_t&) override { return false; }
    bool string(string_t& text) override {
        // The token only marks that a string stood here. One variable is enough for the text,
        // because the layout has a single string per instance, its table name.
        table_ = std::move(text);
        return Put(EToken::Text, 0);
    }
    bool binary(binary_t&) override { return false; }
    bool key(string_t& name) override {
        const auto key = KeyOf(name);
        return key && Put(EToken::Key, static_cast<std::int64_t>(*key));
    }
    bool start_object(std::size_t) override {
        ++depth_;
        if (depth_ == InstanceDepth) {
            // Noted before the token is put, so that the cursor's first step finds the StartObject
            // itself.
            instanceStart_ = tokens_.size();
        } else if (depth_ == SelectionDepth && inSelections_) {
            selectionStart_ = tokens_.size();
        }
        return Put(EToken::StartObject);
    }
    bool end_object() override {
        --depth_;
        if (!Put(EToken::EndObject)) {
            return false;
        }
        // depth_ is already lowered, so a closing selection leaves 4 here and a closing instance
        // 2. The end token has to be in the list by now, as both checks ask for it.
        if (depth_ == SelectionDepth - 1 && inSelections_) {
            return TakeSelection();
        }
        return depth_ != InstanceDepth - 1 || TakeInstance();
    }
    bool start_array(std::size_t) override {
        ++depth_;
        // The list of selections: the value of an instance's key "selections".
        if (depth_ == SelectionDepth - 1) {
            // The lists of weights or optimal selections open at this depth too, but after another
            // key, which leaves the flag false.
            inSelections_ = !tokens_.empty() && tokens_.back().Kind == EToken::Key &&
                            tokens_.back().Value == static_cast<std::int64_t>(EKey::Selections);
        }
        return Put(EToken::StartArray);
    }
    bool end_array() override {
        // Tested before the depth is lowered: the list of selections closes at depth 4, while a
        // selection's own list of items closes at 6 and must keep the flag.
        if (depth_ == SelectionDepth - 1) {
            inSelections_ = false;
        }
        --depth_;
        return Put(EToken::EndArray);
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

    // Whether the whole file was the one list of instances.
    bool Finished() const {
        // Each instance taken has removed its tokens, so exactly the five of the frame remain. An
        // empty list of instances passes as well and gives an empty vector, not nothing.
        TCursor cursor(tokens_, 0);
        return cursor.Next(EToken::StartObject) && cursor.Key(EKey::Instances) &&
               cursor.Next(EToken::StartArray) && cursor.Next(EToken::EndArray) &&
               cursor.Next(EToken::EndObject) && cursor.AtEnd();
    }

  private:
    // The file's object, its list of instances, an instance, its list of selections, a
    // selection.
    static constexpr int InstanceDepth = 3;
    static constexpr int SelectionDepth = 5;

    bool Put(EToken kind, std::int64_t value = 0) {
        tokens_.push_back({kind, value});
        return true;
    }

    // Fills the new entry of listed_ in place. A failure leaves it half filled, which does no
    // harm, since false ends the reading.
    bool TakeSelection() {
        TCursor cursor(tokens_, selectionStart_);
        TListedSelection& line = listed_.emplace_back();
        line.FitnessGiven = true;
        TStudySelection& selection = line.Selection;
        if (!(cursor.Next(EToken::StartObject) && cursor.Key(EKey::Key) &&
              cursor.Integer(line.Key) && cursor.Key(EKey::Items) &&
              cursor.Integers(selection.Items) && cursor.Key(EKey::Weight) &&
              cursor.Integer(selection.Weight) && cursor.Key(EKey::Value) &&
              cursor.Integer(selection.Value) && cursor.Key(EKey::Fitness) &&
              cursor.Integer(selection.Fitness) && cursor.Next(EToken::EndObject) &&
              cursor.AtEnd())) {
            return false;
        }
        // Keeps the tokens from growing with the number of selections.
        tokens_.resize(selectionStart_);
        return true;
    }

    bool TakeInstance() {
        TCursor before(tokens_, 0);
        // The frame's opening is three tokens long. The 3 holds for later instances too, because
        // each one cuts the list back to its own start.
        if (!(before.Next(EToken::StartObject) && before.Key(EKey::Instances) &&
              before.Next(EToken::StartArray) && instanceStart_ == 3)) {
            return false;
        }
        TCursor cursor(tokens_, instanceStart_);
        TStudyInstance instance;
        bool read = cursor.Next(EToken::StartObject) && cursor.Key(EKey::Table) &&
                    cursor.Next(EToken::Text) && cursor.Key(EKey::Capacity) &&
                    cursor.Integer(instance.Capacity) && cursor.Key(EKey::Weights) &&
                    cursor.Integers(instance.Weights) && cursor.Key(EKey::Values) &&
                    cursor.Integers(instance.Values) && cursor.Key(EKey::Optimum) &&
                    cursor.Integer(instance.Optimum) && cursor.Key(EKey::BacktrackingSelection) &&
                    cursor.Integers(instance.BacktrackingSelection) &&
                    cursor.Key(EKey::OptimalSelections) && cursor.Next(EToken::StartArray);
        // Each inner list is one optimal selection; an empty one is a selection without items.
        while (read && cursor.Peek(EToken::StartArray)) {
            read = cursor.Integers(instance.OptimalSelections.emplace_back());
        }
        // The selections were taken one by one, which leaves their list empty here.
        read = read && cursor.Next(EToken::EndArray) && cursor.Key(EKey::Selections) &&
               cursor.Next(EToken::StartArray) && cursor.Next(EToken::EndArray) &&
               cursor.Next(EToken::EndObject) && cursor.AtEnd();
        if (!read) {
            return false;
        }
        instance.Table = std::move(table_);
        try {
            Instances.push_back(CheckedInstance(std::move(instance), std::move(listed_)));
        } catch (const std::exception&) {
            // An instance refused by an exception counts like a wrong layout: the caller gets
            // nothing instead of the exception.
            return false;
        }
        // Having been moved from does not guarantee an empty vector, and leftovers would be added
        // to the next instance.
        listed_.clear();
        tokens_.resize(instanceStart_);
        return true;
    }

    std::vector<TToken> tokens_;
    std::vector<TListedSelection> listed_;  // of the instance being read
    std::string table_;
    int depth_ = 0;
    std::size_t instanceStart_ = 0, selectionStart_ = 0;
    bool inSelections_ = false;
};

}  // namespace

std::optional<std::vector<TStudyInstance>> ReadInstancesAsWritten(const std::string& text) {
    // The parser takes a NUL byte for the end of its input (ParseJsonText refuses one).
    if (text.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    TReader reader;
    // Finished() is needed besides the parser's verdict: the text "7" is valid JSON and its only
    // event is accepted, yet it holds no list of instances.
    if (!json::sax_parse(text.begin(), text.end(), &reader) || !reader.Finished()) {
        return std::nullopt;
    }
    // Returning a member would copy it without the explicit move.
    return std::move(reader.Instances);
}
