// Turns what a page gives as a handler into a function: a member or a lambda, with the event's arguments or without.
#pragma once

#include <functional>
#include <type_traits>

namespace handler {

template <class Class, class Member>
Class* classOf(Member Class::*);

template <class Callable>
constexpr bool takesNothing() {
  if constexpr (std::is_member_function_pointer_v<Callable>) {
    return std::is_invocable_v<Callable, decltype(classOf(Callable{}))>;
  } else {
    return std::is_invocable_v<Callable>;
  }
}

template <class... Args, class Owner, class Callable>
std::function<void(Args...)> bind(Owner* owner, Callable callable) {
  if constexpr (std::is_member_function_pointer_v<Callable>) {
    auto* self = static_cast<decltype(classOf(callable))>(owner);
    if constexpr (std::is_invocable_v<Callable, decltype(self), Args...>) {
      return [self, callable](Args... arguments) { (self->*callable)(arguments...); };
    } else {
      return [self, callable](Args...) { (self->*callable)(); };
    }
  } else if constexpr (std::is_invocable_v<Callable, Args...>) {
    return callable;
  } else {
    return [callable = std::move(callable)](Args...) { callable(); };
  }
}

}  // namespace handler
