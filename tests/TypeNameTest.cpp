/*
 * Checks that a type's plain name can be cut out of the text a compiler gives for a templated
 * function's signature. One test feeds fixed texts to typeNameInSignature, so both compilers'
 * forms are covered whichever one builds it. The other calls typeName on real types and so covers
 * the current build's form.
 */
#include <gtest/gtest.h>

#include <utility>

#include "core/EX_GameManager.h"
#include "platform/render/Camera.h"
#include "services/TypeName.h"

namespace {
struct Hidden {};
}  // namespace

// Both compilers' signature texts: the web build's clang writes them differently from GCC.
TEST(TypeName, ReadsTheTypeOutOfEitherCompilersSignature) {
    // The scope is cut from the outer type alone: ns::Pair<ns::A, ...> becomes Pair<ns::A, ...>,
    // with the inner ns:: and the commas left in place.
    const std::pair<const char*, const char*> cases[] = {
        {"std::string typeName() [with T = EX_GameManager; std::string = std::__cxx11::basic_string<char>]",
         "EX_GameManager"},
        {"std::string typeName() [T = EX_GameManager]", "EX_GameManager"},
        {"std::string typeName() [with T = ts::Camera; std::string = std::__cxx11::basic_string<char>]", "Camera"},
        {"std::string typeName() [T = (anonymous namespace)::Hidden]", "Hidden"},
        {"std::string typeName() [with T = {anonymous}::Hidden; std::string = std::basic_string<char>]", "Hidden"},
        {"std::string typeName() [T = ns::Pair<ns::A, std::map<int, ns::B>>]", "Pair<ns::A, std::map<int, ns::B>>"},
        {"std::string typeName() [with T = GameManager<EX_GameManager>; std::string = std::string]",
         "GameManager<EX_GameManager>"},
    };
    for (const auto& [signature, name] : cases) EXPECT_EQ(typeNameInSignature(signature), name) << signature;
}

TEST(TypeName, NamesTypesAsTheyAreWritten) {
    EXPECT_EQ(typeName<EX_GameManager>(), "EX_GameManager");
    EXPECT_EQ(typeName<Hidden>(), "Hidden");
    EXPECT_EQ(typeName<ts::Camera>(), "Camera");
}
