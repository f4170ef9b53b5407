// Cost of the save file's cells. Every HUD read deciphers a cell again, so a UserInfoBean getter
// must stay well under 20 microseconds on the target machine.
#include <benchmark/benchmark.h>

#include "store/column_tags.h"
#include "store/db_util.h"
#include "store/user_info_bean.h"

namespace {

// A typical player value: the dollar balance of a fresh install (two DES blocks).
constexpr char kPlayerValue[] = "1000";
// A typical daily-row value: the twelve counters, with the date as row text (ten blocks).
constexpr char kDailyValue[] = "0-0-0-0-0-0-0-0-0-0-0-0";
constexpr char kDate[] = "2026-12-27";

void BM_EncipherPlayerCell(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            DBUtil::DES_EncryptionRowsColumns(KEY, kPlayerValue, "", column_tag::kDollarValue));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncipherPlayerCell);

void BM_DecipherPlayerCell(benchmark::State& state) {
    const std::string cell =
        DBUtil::DES_EncryptionRowsColumns(KEY, kPlayerValue, "", column_tag::kDollarValue);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DBUtil::getIntColumn(cell, "", column_tag::kDollarValue));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecipherPlayerCell);

void BM_EncipherDailyCell(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            DBUtil::DES_EncryptionRowsColumns(KEY, kDailyValue, kDate, column_tag::kOpenPageNum));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncipherDailyCell);

// Includes deciphering the row's date cell, as the daily readers do.
void BM_DecipherDailyCell(benchmark::State& state) {
    const std::string cell =
        DBUtil::DES_EncryptionRowsColumns(KEY, kDailyValue, kDate, column_tag::kOpenPageNum);
    const std::string dateCell = DBUtil::DES_Encryption(KEY, kDate);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DBUtil::getStringColumn(cell, dateCell, column_tag::kOpenPageNum));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecipherDailyCell);

void BM_UserInfoBeanGetter(benchmark::State& state) {
    UserInfoBean bean;
    bean.setlifeValue(DBUtil::DES_EncryptionRowsColumns(KEY, "2", "", column_tag::kLifeValue));
    bean.setgoldValue(DBUtil::DES_EncryptionRowsColumns(KEY, "40", "", column_tag::kGoldValue));
    for (auto _ : state) {
        benchmark::DoNotOptimize(bean.getgoldValue());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UserInfoBeanGetter)->Unit(benchmark::kMicrosecond);

}  // namespace
