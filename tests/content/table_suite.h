// A suite of content checks over one table of the built data file, read once before the suite's
// first case and let go after its last.
#pragma once

#include <gtest/gtest.h>

#include <map>

#include "content/content_db.h"

// `Suite` names its table in `static constexpr const char* kTable`; its cases walk `rows()`.
template <class Suite>
class TableSuite : public testing::Test {
  protected:
    static void SetUpTestSuite() { rows_ = readTable(Suite::kTable); }
    static void TearDownTestSuite() { rows_.clear(); }
    static const std::map<int, StoredRow>& rows() { return rows_; }

  private:
    static inline std::map<int, StoredRow> rows_;
};
