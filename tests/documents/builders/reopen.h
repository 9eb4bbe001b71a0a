#pragma once

#include "core/scriptedui.h"
#include "documents/docxdocument.h"
#include "documents/wordsession.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// Runs a builder through a session writing into `out` and reopens the file it
// opened for the user, so a test reads what the inspector gets.
inline documents::Document buildAndReopen(core::ScriptedUi &ui, const QTemporaryDir &out,
                                          const std::function<void(documents::WordSession &)> &builder)
{
    documents::WordSession session(ui, out.path());
    builder(session);
    const QString opened = ui.log().filter(QStringLiteral("open: ")).value(0).mid(6);
    EXPECT_FALSE(opened.isEmpty()) << ui.log().join(u'\n').toStdString();
    return documents::Document::fromTemplate(opened);
}
