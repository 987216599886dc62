/*
 * Picks measured values by rank from a sorted copy, without interpolating.
 */
#include "bench/support/distribution.h"

#include <algorithm>

namespace BenchDistribution {

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Adding 0.5 before truncation rounds the rank: ten values at p 0.95 give 8.55 + 0.5, so index
    // 9, the largest.
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

void printRow(QTextStream &out, const QString &name, const std::vector<double> &values, int nameWidth)
{
    // The negative width left-aligns the name.
    out << QStringLiteral("%1  median %2  p95 %3  max %4  (%5)\n")
               .arg(name, -nameWidth)
               .arg(percentile(values, 0.5), 7, 'f', 2)
               .arg(percentile(values, 0.95), 7, 'f', 2)
               .arg(percentile(values, 1.0), 7, 'f', 2)
               .arg(values.size());
}

} // namespace BenchDistribution
