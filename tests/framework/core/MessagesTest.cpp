/*
 * Checks that guarded returns false for any thrown error and true when nothing is thrown. A silent
 * abort shows no message, and any other error shows one Error message with the exception's text.
 * confirm is true only when the answer is Yes.
 */
#include "framework/core/Messages.h"
#include "framework/core/UiGuard.h"

#include <gtest/gtest.h>

using namespace vorix;

TEST(UiGuard, SwallowsASilentAbortAndShowsAnyOtherError)
{
    // ScriptedMessages records each message request and gives its scripted answer instead of
    // showing a dialog.
    ScriptedMessages messages;
    EXPECT_FALSE(guarded([] { abortSilently(); }));
    EXPECT_TRUE(messages.requests().isEmpty());

    EXPECT_FALSE(guarded([] { throw std::runtime_error("falhou"); }));
    ASSERT_EQ(messages.requests().size(), 1);
    EXPECT_EQ(messages.requests().at(0).kind, MessageKind::Error);
    EXPECT_EQ(messages.lastText(), QStringLiteral("falhou"));

    EXPECT_TRUE(guarded([] {}));
}

TEST(Messages, ConfirmationIsYesOnlyWhenAnsweredYes)
{
    // It answers No at first, and answerWith changes the answer for later calls. The third
    // argument to confirm, true, shows up as stayOnTop on the recorded request.
    ScriptedMessages messages(MessageAnswer::No);
    EXPECT_FALSE(Messages::confirm(QStringLiteral("Deseja excluir registro?")));
    messages.answerWith(MessageAnswer::Yes);
    EXPECT_TRUE(Messages::confirm(QStringLiteral("Deseja excluir registro?"), Messages::avisoTitle(), true));
    EXPECT_EQ(messages.requests().last().title, QStringLiteral(".:Aviso:."));
    EXPECT_TRUE(messages.requests().last().stayOnTop);
    EXPECT_EQ(messages.requests().last().buttons, MessageButtons::YesNo);
}
