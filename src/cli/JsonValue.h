#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// One value of a JSON text read by ParseJson: null, a boolean, a number (a double), a
// string (UTF-8), an array, or an object whose members keep the order of the text.
class JsonValue {
public:
    enum class Type { Null, Boolean, Number, String, Array, Object };
    using Array = std::vector<JsonValue>;
    using Member = std::pair<std::string, JsonValue>;
    using Object = std::vector<Member>;

    JsonValue() = default;
    explicit JsonValue(bool value) : value_(value) {}
    explicit JsonValue(double value) : value_(value) {}
    explicit JsonValue(std::string value) : value_(std::move(value)) {}
    explicit JsonValue(Array value) : value_(std::move(value)) {}
    explicit JsonValue(Object value) : value_(std::move(value)) {}

    Type GetType() const { return static_cast<Type>(value_.index()); }
    bool IsNumber() const { return GetType() == Type::Number; }
    bool IsString() const { return GetType() == Type::String; }
    bool IsBoolean() const { return GetType() == Type::Boolean; }
    bool IsArray() const { return GetType() == Type::Array; }
    bool IsObject() const { return GetType() == Type::Object; }

    // The value of the type asked for; the value must have that type.
    bool AsBoolean() const { return std::get<bool>(value_); }
    double AsNumber() const { return std::get<double>(value_); }
    const std::string& AsString() const { return std::get<std::string>(value_); }
    const Array& AsArray() const { return std::get<Array>(value_); }
    const Object& AsObject() const { return std::get<Object>(value_); }

    // The member of an object with that key, or none (also for a value that is no object).
    const JsonValue* Find(std::string_view key) const;

    // "null", "a boolean", "a number", "a string", "an array" or "an object".
    static const char* TypeName(Type type);

private:
    std::variant<std::monostate, bool, double, std::string, Array, Object> value_;
};
