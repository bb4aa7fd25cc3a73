#pragma once
// Unqualified class name of a type ("EX_GameManager"), for object names and log lines.
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

template <class T>
std::string typeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                std::free);
    std::string full = status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    const size_t sep = full.rfind("::");
    return sep == std::string::npos ? full : full.substr(sep + 2);
}
