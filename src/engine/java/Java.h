#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <variant>

// Calls into the Java VM that loaded the library. Without a VM, as on the desktop, they do nothing.
namespace mippo::java {

/// Arrives as a java.lang.String or as a java.util.HashMap of strings.
using Argument = std::variant<std::string, std::map<std::string, std::string>>;

bool hasVm();

/// Calls a static void method whose signature follows from the arguments, from any thread. `classPath` has slashes.
/// A missing class or method, or an exception, is logged and gives false.
bool callStatic(const char* classPath, const char* method, std::initializer_list<Argument> arguments = {});

}  // namespace mippo::java
