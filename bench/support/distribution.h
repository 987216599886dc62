#pragma once

#include <QString>
#include <QTextStream>

#include <vector>

// The figures the benchmarks print of a series of measurements.
namespace BenchDistribution {

// The value below which a fraction p (0 to 1) of the values lie, by the nearest rank; 0 for no values.
double percentile(std::vector<double> values, double p);
// One line: the name (padded to nameWidth), the median, the 95th percentile, the largest value and the count.
void printRow(QTextStream &out, const QString &name, const std::vector<double> &values, int nameWidth);

} // namespace BenchDistribution
