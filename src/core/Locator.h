#pragma once

#include <typeinfo>
#include <vector>

#include "core/SingletonBehaviour.h"

namespace quarry {

/// The registry of live services. A service adds itself in `OnCreate`; others look it up from `OnStart` on, by its
/// exact class. The list belongs to the run, so a scene that is opened without the shell can use it too.
class Locator : public SingletonBehaviour<Locator> {
public:
    /// The class is remembered, since a dead entry still stands for it.
    struct Entry {
        Handle<Component> component;
        const std::type_info* type;
    };

    /// Drops the dead entries and appends `service`, whatever is there already.
    static void Add(Handle<Component> service);
    /// Appends `service` unless its class has an entry, even a dead one; with `overwrite`, does `Overwrite`.
    static void Provide(Handle<Component> service, bool overwrite);
    /// Takes the place of the live service of its class, or is appended when there is none.
    static void Overwrite(Handle<Component> service);

    /// The first live service of exactly this class, or none.
    template <class T>
    static Handle<T> Get() {
        const int index = IndexOf<T>();
        return index < 0 ? nullptr : static_cast<T*>(Service()[index].component.Find());
    }
    template <class T>
    static bool Contains() {
        return IndexOf<T>() >= 0;
    }
    template <class T>
    static int IndexOf() {
        return IndexOf(typeid(T));
    }
    /// Dead entries count too.
    template <class T>
    static bool ContainsTypeOf() {
        return ContainsTypeOf(typeid(T));
    }

    static const std::vector<Entry>& Service();
    static int Count() { return static_cast<int>(Service().size()); }

    static void PrintAllServices(const Component& requestedBy);

private:
    static int IndexOf(const std::type_info& type);
    static bool ContainsTypeOf(const std::type_info& type);

    void OnCreate() override;
};

}  // namespace quarry
