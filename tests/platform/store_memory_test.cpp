#include <gtest/gtest.h>

#include "platform/store.h"

TEST(MemoryStore, ReadsDefaultsAndTypedValues) {
  pv::MemoryStore s;
  EXPECT_EQ(s.getIntegerForKey("A", 7), 7);
  s.setIntegerForKey("A", 3);
  EXPECT_EQ(s.getIntegerForKey("A", 7), 3);
  // A value of the other type reads as the default.
  EXPECT_DOUBLE_EQ(s.getDoubleForKey("A", 1.5), 1.5);
  s.setDoubleForKey("A", 2.25);
  EXPECT_EQ(s.getIntegerForKey("A", 7), 7);
  EXPECT_DOUBLE_EQ(s.getDoubleForKey("A", 0), 2.25);
}
