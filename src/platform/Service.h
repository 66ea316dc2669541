#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace tuppo {

/// The base of an interface to something that a phone supplies. The program installs one implementation
/// of each before the game starts, and game code reaches it with `Interface::Get()`.
template <class Interface>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    static Interface& Get() {
        if (!Slot())
            throw std::logic_error(std::string("no service installed for ") + typeid(Interface).name());
        return *Slot();
    }

    /// Makes an implementation the installed one, in place of any other.
    template <class Implementation, class... Arguments>
    static Implementation& Install(Arguments&&... arguments) {
        auto made = std::make_unique<Implementation>(std::forward<Arguments>(arguments)...);
        Implementation& installed = *made;
        Slot() = std::move(made);
        return installed;
    }

protected:
    Service() = default;

private:
    static std::unique_ptr<Interface>& Slot() {
        static std::unique_ptr<Interface> installed;
        return installed;
    }
};

}  // namespace tuppo
