#pragma once

#include <QString>

// The font pickers' look-up, the same in both font models: the first row of the family (case-sensitive) whose
// style equals style; with an empty style also the family's first row styled exactly "Regular". -1 without a match.
// familyOf and styleOf read row i of the caller's list.
template<typename Rows, typename Family, typename Style>
int findFontRow(const Rows &rows, const QString &family, const QString &style, Family familyOf, Style styleOf)
{
    for (int row = 0; row < rows.size(); ++row) {
        if (familyOf(rows.at(row)) != family)
            continue;
        const QString rowStyle = styleOf(rows.at(row));
        if (rowStyle == style || (style.isEmpty() && rowStyle == QLatin1String("Regular")))
            return row;
    }
    return -1;
}
