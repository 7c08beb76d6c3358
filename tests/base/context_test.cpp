/*
 * Checks EvalContext, which collects error messages, holds a decimals setting and decides when
 * work must stop, either from an outside atomic stop flag or from a work budget that runs down.
 * Each test builds its own contexts.
 */
#include "base/context.h"

#include <gtest/gtest.h>

#include <atomic>

namespace zuvo {
namespace {

TEST(EvalContext, KeepsMessagesInOrderAndStopsAtTheLimit) {
  EvalContext context;
  context.AddError(u"一");
  context.AddError(u"二");
  ASSERT_EQ(context.ErrorCount(), 2u);
  EXPECT_EQ(context.Errors()[0], u"一");
  EXPECT_EQ(context.Errors()[1], u"二");
  context.ClearErrors();
  EXPECT_EQ(context.ErrorCount(), 0u);
  context.AddError(u"三");
  // After clearing, 三 is the first message; adding kMaxErrors + 50 more leaves exactly kMaxErrors,
  // with 三 still first, so the messages past the limit are dropped.
  for (std::size_t i = 0; i < kMaxErrors + 50; ++i) context.AddError(u"x");
  EXPECT_EQ(context.ErrorCount(), kMaxErrors);
  EXPECT_EQ(context.Errors()[0], u"三");
}

TEST(EvalContext, CopiesTheMessage) {
  EvalContext context;
  std::u16string message = u"原文";
  context.AddError(message);
  message[0] = u'改';
  EXPECT_EQ(context.Errors()[0], u"原文");
}

TEST(EvalContext, StopsOnTheFlagOrWhenTheBudgetIsSpent) {
  EvalContext context;
  EXPECT_FALSE(context.SpendWorkStep());
  std::atomic<bool> stop{false};
  context.SetStopFlag(&stop);
  EXPECT_FALSE(context.StopRequested());
  stop = true;
  EXPECT_TRUE(context.StopRequested());
  context.SetStopFlag(nullptr);
  // With a budget of 2, the first step leaves work over (false) and the second spends it (true);
  // after that StopRequested is true even with no flag set.
  context.SetWorkBudget(2);
  EXPECT_FALSE(context.SpendWorkStep());
  EXPECT_TRUE(context.SpendWorkStep());
  EXPECT_TRUE(context.StopRequested());
}

// Two contexts share nothing: what one collects or spends leaves the other
// as it was (calculations on different threads each have their own).
TEST(EvalContext, ContextsAreIndependent) {
  EvalContext a(4), b(10);
  a.AddError(u"甲");
  a.SetWorkBudget(0);
  a.SetDecimals(25);
  EXPECT_EQ(a.Decimals(), 25);
  EXPECT_EQ(b.Decimals(), 10);
  EXPECT_EQ(b.ErrorCount(), 0u);
  EXPECT_FALSE(b.StopRequested());
}

}  // namespace
}  // namespace zuvo
