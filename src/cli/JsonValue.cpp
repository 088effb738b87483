#include "cli/JsonValue.h"

const JsonValue* JsonValue::Find(std::string_view key) const {
    if (!IsObject())
        return nullptr;
    for (const Member& member : AsObject()) {
        if (member.first == key)
            return &member.second;
    }
    return nullptr;
}

const char* JsonValue::TypeName(Type type) {
    switch (type) {
    case Type::Null:
        return "null";
    case Type::Boolean:
        return "a boolean";
    case Type::Number:
        return "a number";
    case Type::String:
        return "a string";
    case Type::Array:
        return "an array";
    case Type::Object:
        return "an object";
    }
    return "a value";
}
