#pragma once

#include "document/PsycharDoc.h"
#include "resources/NumberFormat.h"
#include "resources/StringTable.h"
#include "support/FakeWindowColor.h"
#include "support/RecordingView.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// A new English document with a white window colour, the decimal point and a recording view.
class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        document = std::make_unique<CPsycharDoc>();
        document->NewDocument();
        document->AddView(&view);
    }
    void TearDown() override { document.reset(); }

    const ScopedLanguage language;
    FakeWindowColor windowColor;
    RecordingView view;
    std::unique_ptr<CPsycharDoc> document;
};
