#include "loaded_library.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A library is found under the first of its names that loads; a name that loads nothing is passed over.
TEST(LoadedLibrary, TheFirstNameThatLoadsServes) {
  std::string why;
  EXPECT_NE(eng::loadedFunction({"libno-such-library.so.9", "libz.so.1"}, "zlibVersion", why), nullptr);
  EXPECT_EQ(why, "") << "a call that is found leaves no reason";
}

TEST(LoadedLibrary, WhatIsMissingSaysWhy) {
  struct Case {
    std::initializer_list<const char*> sonames;
    const char* function;
    const char* reasonHas;
  };
  const Case cases[] = {
      {{"libno-such-library.so.9"}, "zlibVersion", "libno-such-library.so.9"},
      {{}, "zlibVersion", "no library to load"},
      {{"libz.so.1"}, "no_such_call", "libz.so.1 lacks no_such_call"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(eng::loadedFunction(c.sonames, c.function, why), nullptr) << c.reasonHas;
    EXPECT_NE(why.find(c.reasonHas), std::string::npos) << why;
  }
}

}  // namespace
