// A class declares its fields and operations once, in `static void Describe(Schema<X>& schema)`. The loader, buttons,
// clip events and the checker all work from that declaration. It serves components and plain records alike.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <typeinfo>

#include "engine/assets/Read.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReadingOn.h"

class Component;
class Routine;

// In the following, `object` points at the Object of a class that has one, and otherwise at the record itself.
struct FieldInfo {
    std::string name;
    const std::type_info* type;
    std::function<void(void* object, const Data&)> read;
    std::function<void*(void* object)> address;  // empty for a property
};

struct OperationInfo {
    std::string name;
    int parameterCount;
    // A parameter that is a node or a component takes a path, or the sender when the arguments have run out.
    std::function<void(void* object, const List<Data>& arguments, Node* sender)> call;
};

struct ClassInfo {
    // Among the classes of REGISTER_CLASS; null when there is none.
    static const ClassInfo* Find(std::string_view name);
    static const ClassInfo* Of(const Object& object);
    static bool Register(const char* name, const std::type_info& type, std::unique_ptr<Object> (*create)(),
                         bool (*isInstance)(const Object&), void (*describe)(ClassInfo&));

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;
    // Reads each member of a map into the field of its name. Throws AssetError.
    void ReadFields(void* object, const Data& map) const;
    [[noreturn]] void FailOnField(std::string_view fieldName, const Data& value) const;

    std::string name;
    List<FieldInfo> fields;
    List<OperationInfo> operations;
    std::unique_ptr<Object> (*create)() = nullptr;  // null for an abstract class
    bool (*isInstance)(const Object&) = nullptr;
};

namespace SchemaDetail {

template <class T>
T& Cast(void* object) {
    if constexpr (std::derived_from<T, Object>)
        return *static_cast<T*>(static_cast<Object*>(object));
    else
        return *static_cast<T*>(object);
}

template <class T>
inline constexpr bool IsRef = false;
template <class T>
inline constexpr bool IsRef<Ref<T>> = true;

template <class Parameter, class Value = std::remove_cvref_t<Parameter>>
decltype(auto) Argument(const List<Data>& arguments, int index, Node* sender) {
    if constexpr (std::derived_from<Value, Object>) {
        return *Argument<Ref<Value>>(arguments, index, sender);
    } else {
        const ReadingOn reading(sender);
        // A toggle's own value is no path.
        const bool isGiven = arguments.HasIndex(index) && (!IsRef<Value> || arguments[index].IsText());
        return Read<Value>(isGiven ? arguments[index] : IsRef<Value> ? Data(".") : Data());
    }
}

}  // namespace SchemaDetail

template <class T>
class Schema {
public:
    using Class = T;

    explicit Schema(ClassInfo& info) : info(info) {}

    // Takes over the declarations of a base class. A class with no Describe of its own has its base's as they are.
    template <class Base>
    Schema& Extends() {
        Schema<Base>::Apply(info);
        return *this;
    }

    template <class Value, class Owner>
    Schema& Field(const char* name, Value Owner::* member) {
        info.fields.push_back(
            {name, &typeid(Value),
             [member](void* object, const Data& data) { Read(data, SchemaDetail::Cast<T>(object).*member); },
             [member](void* object) -> void* { return &(SchemaDetail::Cast<T>(object).*member); }});
        return *this;
    }

    // A field that is written through a setter, which runs before OnCreate.
    template <class Parameter, class Owner>
    Schema& Property(const char* name, void (Owner::*setter)(Parameter)) {
        using Value = std::remove_cvref_t<Parameter>;
        info.fields.push_back({name, &typeid(Value), [setter](void* object, const Data& data) {
                                   (SchemaDetail::Cast<T>(object).*setter)(Read<Value>(data));
                               }});
        return *this;
    }

    // Something that buttons and clip events can call. One that is a Routine is started under the operation's name.
    template <class Result, class Owner, class... Parameters>
    Schema& Operation(const char* name, Result (Owner::*method)(Parameters...)) {
        const auto call = [=]<int... Index>(T& self, [[maybe_unused]] const List<Data>& arguments,
                                            [[maybe_unused]] Node* sender, std::integer_sequence<int, Index...>) {
            if constexpr (std::same_as<Result, Routine>)
                self.StartRoutine(name,
                                  (self.*method)(SchemaDetail::Argument<Parameters>(arguments, Index, sender)...));
            else
                static_cast<void>((self.*method)(SchemaDetail::Argument<Parameters>(arguments, Index, sender)...));
        };
        info.operations.push_back(
            {name, sizeof...(Parameters), [call](void* object, const List<Data>& arguments, Node* sender) {
                 call(SchemaDetail::Cast<T>(object), arguments, sender,
                      std::make_integer_sequence<int, sizeof...(Parameters)>());
             }});
        return *this;
    }

    static void Apply(ClassInfo& info) { ApplyDescription(info, &T::Describe); }

private:
    template <class Described>
    static void ApplyDescription(ClassInfo& info, void (*describe)(Schema<Described>&)) {
        Schema<Described> schema(info);
        describe(schema);
    }

    ClassInfo& info;
};

template <class T>
    requires requires { &T::Describe; }
void Read(const Data& data, T& record) {
    static const ClassInfo info = [] {
        ClassInfo described{"this record"};
        Schema<T>::Apply(described);
        return described;
    }();
    if constexpr (std::derived_from<T, Object>)
        info.ReadFields(static_cast<Object*>(&record), data);
    else
        info.ReadFields(&record, data);
}

template <class T>
bool RegisterClass(const char* name) {
    std::unique_ptr<Object> (*create)() = nullptr;
    if constexpr (std::is_default_constructible_v<T>)
        create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    const auto isInstance = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    return ClassInfo::Register(name, typeid(T), create, isInstance, &Schema<T>::Apply);
}

// Lets data files name a class. Goes in its source file.
#define REGISTER_CLASS(Name) [[maybe_unused]] static const bool isRegistered##Name = RegisterClass<Name>(#Name)
