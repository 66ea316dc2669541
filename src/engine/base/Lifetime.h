#pragma once

#include <memory>
#include <utility>

namespace tuppo {

/// Tells whether the owner of a callback is still there. Nodes, components and scopes convert to it.
class Lifetime {
public:
    /// A lifetime that has already ended.
    Lifetime() = default;
    explicit Lifetime(std::weak_ptr<const void> token) : token(std::move(token)) {}

    /// For callbacks that touch only what lives as long as the process.
    static Lifetime Forever() {
        static const auto process = std::make_shared<char>();
        return Lifetime(process);
    }

    bool Alive() const { return !token.expired(); }

    /// Wraps a callback so that it does nothing once the lifetime has ended.
    template <class Callback>
    auto Bind(Callback callback) const {
        return [life = *this, callback = std::move(callback)](auto&&... arguments) {
            if (life.Alive()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    bool operator==(const Lifetime& other) const {
        return !token.owner_before(other.token) && !other.token.owner_before(token);
    }

private:
    std::weak_ptr<const void> token;
};

/// The base of everything that tweens, timers, tasks, subscriptions and replies can belong to.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    operator Lifetime() const { return Lifetime(token); }

    /// Wraps a callback so that it does nothing once this owner is gone.
    template <class Callback>
    auto Bind(Callback callback) const {
        return Lifetime(token).Bind(std::move(callback));
    }

protected:
    ~Owner() = default;
    void EndLifetime() { token.reset(); }
    void RenewLifetime() { token = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> token = std::make_shared<char>();
};

/// An owner that stands for a stretch of time, such as "this level" or "this search".
class Scope : public Owner {
public:
    /// Drops everything registered so far and begins the next stretch.
    void Renew() { RenewLifetime(); }
};

/// A pointer to an owner that turns null when the owner is gone; what is kept across frames is one of these.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target(target), life(target ? Lifetime(*target) : Lifetime()) {}
    Handle(T& target) : Handle(&target) {}

    T* Get() const { return life.Alive() ? target : nullptr; }
    explicit operator bool() const { return life.Alive(); }

    /// Following a dead handle throws, which the next dispatch point logs.
    T& operator*() const {
        if (!life.Alive()) throw std::bad_weak_ptr();
        return *target;
    }
    T* operator->() const { return &**this; }

private:
    T* target = nullptr;
    Lifetime life;
};

}  // namespace tuppo
