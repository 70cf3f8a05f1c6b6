#include "regles/ordreNoms.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <compare>

namespace ordreNoms {

namespace {

// The collator's order for the signs, all before digits, digits before
// letters.
constexpr char16_t signes[] = u" _-,.'\u2019";

// The accents in the collator's order, after none; a cedilla only on c and a
// tilde only on n, where no other accent competes with them.
int rangAccent(char16_t base, char16_t accent)
{
    switch (accent) {
    case 0x0301: return 1; // acute
    case 0x0300: return 2; // grave
    case 0x0302: return 3; // circumflex
    case 0x0308: return 4; // diaeresis
    case 0x0327: return base == u'c' ? 5 : -1;
    case 0x0303: return base == u'n' ? 5 : -1;
    default: return -1;
    }
}

// A letter as its base (a to z) and its accent's rank; false for anything else.
bool lettre(QChar c, char16_t &base, int &accent)
{
    const char16_t u = c.unicode();
    if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')) {
        base = u | 0x20;
        accent = 0;
        return true;
    }
    if (u < 0xC0 || c.decompositionTag() != QChar::Canonical)
        return false;
    const QString d = c.decomposition();
    if (d.size() != 2)
        return false;
    const char16_t b = d.at(0).unicode() | 0x20;
    if (b < u'a' || b > u'z')
        return false;
    base = b;
    accent = rangAccent(b, d.at(1).unicode());
    return accent > 0;
}

int rangSigne(QChar c)
{
    for (int i = 0; signes[i]; ++i)
        if (c.unicode() == signes[i])
            return i;
    return -1;
}

bool chiffre(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// A name as two keys compared code unit by code unit: first the letters
// without accents, the signs and the numbers (by value: their significant
// digits, preceded by how many there are); then the accents, one per letter.
struct Cle
{
    std::u16string primaire;
    std::u16string accents;
    auto operator<=>(const Cle &) const = default;
};

Cle cle(QStringView nom)
{
    Cle k;
    for (qsizetype i = 0; i < nom.size();) {
        const QChar c = nom.at(i);
        if (chiffre(c)) {
            qsizetype fin = i;
            while (fin < nom.size() && chiffre(nom.at(fin)))
                ++fin;
            qsizetype debut = i;
            while (debut + 1 < fin && nom.at(debut).unicode() == u'0')
                ++debut;
            const qsizetype longueur = fin - debut;
            k.primaire += char16_t(0x20);
            // Longer numbers are larger; a name has far fewer digits than this bound.
            k.primaire += char16_t(0x100 + std::min<qsizetype>(longueur, 0xD000));
            for (qsizetype j = debut; j < fin; ++j)
                k.primaire += nom.at(j).unicode();
            i = fin;
            continue;
        }
        char16_t base = 0;
        int accent = 0;
        if (lettre(c, base, accent)) {
            k.primaire += char16_t(0x40 + (base - u'a'));
            k.accents += char16_t(accent);
        } else {
            k.primaire += char16_t(1 + rangSigne(c));
        }
        ++i;
    }
    return k;
}

} // namespace

bool simple(QStringView nom)
{
    for (const QChar c : nom) {
        char16_t base = 0;
        int accent = 0;
        if (!chiffre(c) && rangSigne(c) < 0 && !lettre(c, base, accent))
            return false;
    }
    return true;
}

void trier(QStringList &noms)
{
    // Names the order finds equal keep one order: that of their characters.
    if (std::all_of(noms.cbegin(), noms.cend(), [](const QString &n) { return simple(n); })) {
        std::vector<std::pair<Cle, QString>> cles;
        cles.reserve(noms.size());
        for (const QString &n : noms)
            cles.emplace_back(cle(n), n);
        std::sort(cles.begin(), cles.end());
        for (qsizetype i = 0; i < noms.size(); ++i)
            noms[i] = std::move(cles[size_t(i)].second);
        return;
    }
    QCollator francais{QLocale(QLocale::French)};
    francais.setCaseSensitivity(Qt::CaseInsensitive);
    francais.setNumericMode(true);
    std::sort(noms.begin(), noms.end(), [&francais](const QString &a, const QString &b) {
        const int c = francais.compare(a, b);
        return c != 0 ? c < 0 : a < b;
    });
}

} // namespace ordreNoms
