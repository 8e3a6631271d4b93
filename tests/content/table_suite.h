// A suite of content checks over one table of the built data file, read once before the suite's
// first case and let go after its last, and the bands of ids a table's catalogue is laid out in.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "content/content_db.h"

// The band of `bands` that holds `id`, each band naming the ids `first` to `last`; nullptr when no
// band does.
template <class Band>
const Band* bandHolding(const std::vector<Band>& bands, int id) {
    for (const Band& band : bands) {
        if (id >= band.first && id <= band.last) {
            return &band;
        }
    }
    return nullptr;
}

// `Suite` names its table in `static constexpr const char* kTable`; its cases walk `rows()`.
template <class Suite>
class TableSuite : public testing::Test {
  protected:
    static void SetUpTestSuite() { rows_ = readTable(Suite::kTable); }
    static void TearDownTestSuite() { rows_.clear(); }
    static const std::map<int, StoredRow>& rows() { return rows_; }

    // Every id of every band is a row of the table, and every row of it lies in a band.
    template <class Band>
    static void expectBandsCoverTheRows(const std::vector<Band>& bands) {
        for (const Band& band : bands) {
            for (int id = band.first; id <= band.last; ++id) {
                EXPECT_TRUE(rows_.count(id)) << Suite::kTable << " " << id << ": missing from the band of "
                                             << band.first << " to " << band.last;
            }
        }
        for (const auto& [id, row] : rows_) {
            EXPECT_NE(bandHolding(bands, id), nullptr) << Suite::kTable << " " << id << ": lies in no band";
        }
    }

  private:
    static inline std::map<int, StoredRow> rows_;
};
