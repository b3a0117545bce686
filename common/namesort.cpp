#include "common/namesort.h"

#include <QLocale>

#include <algorithm>
#include <future>
#include <system_error>

QCollator NameCollator()
{
    QLocale locale;
    // The C locale compares character codes; English follows the neutral order.
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

namespace
{

// A long list is sorted in parts at once, each part by a collator of its own, and the sorted
// parts are merged. A stable sort and stable merges by the one order give the very list that a
// stable sort of the whole gives.
constexpr size_t PartLength = 4096;
constexpr int MostParts = 4;

class ByName
{
public:
    ByName(const QString& texts, const std::vector<qsizetype>& ends)
        : texts_(texts), ends_(ends), collator_(NameCollator())
    {
    }
    bool operator()(int a, int b) const { return collator_.compare(Name(a), Name(b)) < 0; }
    // The same order with a collator of its own (copies share theirs), for another thread.
    ByName Apart() const { return ByName(texts_, ends_); }

private:
    QStringView Name(int i) const
    {
        const qsizetype begin = i ? ends_[size_t(i - 1)] : 0;
        return QStringView(texts_).sliced(begin, ends_[size_t(i)] - begin);
    }

    const QString& texts_;
    const std::vector<qsizetype>& ends_;
    QCollator collator_;
};

using Order = std::vector<int>;

// Sorts order[begin, end) in `parts` parts (a power of two) at once.
void SortPart(const ByName& byName, Order& order, size_t begin, size_t end, int parts)
{
    const auto at = [&order](size_t i) { return order.begin() + std::ptrdiff_t(i); };
    if (parts <= 1) {
        std::stable_sort(at(begin), at(end), byName);
        return;
    }
    const size_t middle = begin + (end - begin) / 2;
    std::future<void> first;
    try {
        first = std::async(std::launch::async, [&byName, &order, begin, middle, parts] {
            SortPart(byName.Apart(), order, begin, middle, parts / 2);
        });
    } catch (const std::system_error&) {
        SortPart(byName, order, begin, middle, 1); // no thread to be had: one after the other
    }
    SortPart(byName, order, middle, end, parts / 2);
    if (first.valid())
        first.get();
    std::inplace_merge(at(begin), at(middle), at(end), byName);
}

} // namespace

std::vector<int> NameOrder(const QString& texts, const std::vector<qsizetype>& ends)
{
    Order order(ends.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    int parts = 1;
    while (parts < MostParts && ends.size() / size_t(parts * 2) >= PartLength)
        parts *= 2;
    SortPart(ByName(texts, ends), order, 0, order.size(), parts);
    return order;
}
