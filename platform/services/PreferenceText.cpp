/*
 * Turns the text of the preference file into a map and back. read runs a SAX parser over it; the
 * Collector follows the nesting in open_ and takes texts that stand directly in the root's
 * "values" object. Faults in the content are noted and parsing goes on, while a fault in the
 * syntax ends it; either way the entries already collected stay.
 */
#include "platform/services/PreferenceText.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace perico {

namespace {

using json = nlohmann::json;

// Collects the text entries of "values" as the parser meets them, so that what
// came before a fault is kept.
class Collector : public nlohmann::json_sax<json> {
  public:
    explicit Collector(PreferenceText::Reading& reading) : reading_(reading) {}

    bool null() override { return other(); }
    bool boolean(bool) override { return other(); }
    bool number_integer(number_integer_t) override { return other(); }
    bool number_unsigned(number_unsigned_t) override { return other(); }
    bool number_float(number_float_t, const string_t&) override { return other(); }
    bool binary(binary_t&) override { return other(); }
    // In {"values":{"a":"1","b":2,"c":"3"}} "a" and "c" are kept and "b" is reported. When a key
    // comes twice, the later text wins.
    bool string(string_t& text) override {
        if (inValues())
            reading_.values[key_] = text;
        else
            other();
        return true;
    }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& text) override {
        // Deeper keys leave rootKey_ alone, so it still names the root entry that the parser is
        // inside.
        if (depth() == 1) rootKey_ = text;
        key_ = text;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        damage("unreadable from byte " + std::to_string(position) + ": " + error.what());
        // Returning false stops the parser; the other callbacks return true to go on.
        return false;
    }

    // Whether the root object held a "values" object, read to its end.
    bool sawValues() const { return sawValues_; }

  private:
    std::size_t depth() const { return open_.size(); }
    // open_[1] is false when "values" is an array, whose texts are then not taken as entries.
    bool valuesOpen() const { return depth() == 2 && rootKey_ == "values" && open_[1]; }
    bool inValues() const { return valuesOpen(); }

    // A value that is not a text where an entry's text belongs, or a root that is no object.
    bool other() {
        // Other values directly in the root, such as the version number, are passed over without
        // complaint.
        if (depth() == 0)
            damage("it is not a JSON object");
        else if (inValues())
            damage("the value of \"" + key_ + "\" is not a text");
        return true;
    }
    bool open(bool object) {
        if (depth() == 0 && !object) damage("it is not a JSON object");
        // This check must come before the push, while the depth is still that of the container the
        // new value stands in; the check on "values" itself needs the depth after it.
        if (inValues()) damage("the value of \"" + key_ + "\" is not a text");
        open_.push_back(object);
        if (depth() == 2 && rootKey_ == "values" && !object) damage("\"values\" is not an object");
        return true;
    }
    bool close() {
        // Tested before the pop, while "values" is still the innermost container. In a file cut
        // short inside it this is not reached.
        if (valuesOpen()) sawValues_ = true;
        open_.pop_back();
        return true;
    }
    void damage(std::string what) {
        // The first fault is the one reported; later ones do not replace it.
        if (!reading_.damage) reading_.damage = std::move(what);
    }

    PreferenceText::Reading& reading_;
    std::vector<bool> open_; // true: an object, false: an array
    std::string rootKey_, key_;
    bool sawValues_ = false;
};

} // namespace

PreferenceText::Reading PreferenceText::read(std::string_view text) {
    Reading reading;
    Collector collector(reading);
    // The result can be ignored because parse_error has already recorded a syntax fault in
    // `reading`.
    json::sax_parse(text.begin(), text.end(), &collector);
    // "{}" parses without a fault and is caught here.
    if (!reading.damage && !collector.sawValues()) reading.damage = "it holds no \"values\" object";
    return reading;
}

std::string PreferenceText::written(const std::map<std::string, std::string>& values) {
    // An empty map is written as an empty object, which read accepts as whole.
    json document = {{"version", 1}, {"values", values}};
    return document.dump(1) + "\n";
}

} // namespace perico
