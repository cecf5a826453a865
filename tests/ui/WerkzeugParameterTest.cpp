// kalvorin-tool with parameters: apply sets one (Parameter=a,2) and what is
// built on its terms follows; dump gives the terms beside the numbers.

#include "storage/TestOrdner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

using namespace kalvorin;

namespace {

struct TLauf {
    int Code = -1;
    QByteArray Aus;
    std::string Fehler;
};

TLauf Werkzeug(const QStringList& argumente) {
    QProcess p;
    p.start(QStringLiteral(KALVORIN_WERKZEUG), argumente);
    TLauf r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.Code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.Aus = p.readAllStandardOutput();
    r.Fehler = p.readAllStandardError().toStdString();
    return r;
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// a = 1 from -5 to 5 in steps of 0,5; A(a|2a|1), B(3|0|1) and their midpoint M.
const std::string Dokument = "[Parameter]\r\na=1|-5|5|0.5\r\n"
                             "[A]\r\nElementart=0|DfrPunkt\r\nKoord=1|2|1\r\nTerme=a|2a|1\r\n"
                             "[B]\r\nElementart=0|DfrPunkt\r\nKoord=3|0|1\r\n"
                             "[M]\r\nElementart=0|DfrPunkt\r\nEntstehungsart=14|Mittelpunkt\r\n"
                             "Entstehungselemente=A|B\r\n";

QJsonObject Element(const QJsonObject& dump, const QString& name) {
    for (const QJsonValue& e : dump[QStringLiteral("elements")].toArray())
        if (e[QStringLiteral("name")].toString() == name) return e.toObject();
    return {};
}

TEST(WerkzeugParameter, ApplySetsAParameterAndDumpGivesTheTerms) {
    test::TTestOrdner ordner;
    test::DateiSchreiben(ordner / "d.kvr", Dokument);
    const TLauf a = Werkzeug({QStringLiteral("--decimal-separator"), QStringLiteral(","),
                              QStringLiteral("apply"), Q(ordner / "d.kvr"), Q(ordner / "e.kvr"),
                              QStringLiteral("Parameter=a,2,5")});
    ASSERT_EQ(a.Code, 0) << a.Fehler;
    const TLauf d = Werkzeug({QStringLiteral("dump"), Q(ordner / "e.kvr")});
    ASSERT_EQ(d.Code, 0) << d.Fehler;
    const QJsonObject dump = QJsonDocument::fromJson(d.Aus).object();
    const QJsonArray parameter = dump[QStringLiteral("parameters")].toArray();
    ASSERT_EQ(parameter.size(), 1);
    EXPECT_EQ(parameter[0][QStringLiteral("value")].toDouble(), 2.5);
    const QJsonObject p = Element(dump, QStringLiteral("A"));
    EXPECT_EQ(p[QStringLiteral("terms")].toArray(),
              (QJsonArray{QStringLiteral("a"), QStringLiteral("2a"), QJsonValue()}));
    EXPECT_EQ(p[QStringLiteral("geometry")][QStringLiteral("point")].toArray(),
              (QJsonArray{2.5, 5, 1}));
    const QJsonObject m = Element(dump, QStringLiteral("M"));
    EXPECT_FALSE(m.contains(QStringLiteral("terms")));
    EXPECT_EQ(m[QStringLiteral("geometry")][QStringLiteral("point")].toArray(),
              (QJsonArray{2.75, 2.5, 1}));
}

TEST(WerkzeugParameter, ADocumentWithoutParametersDumpsAsBefore) {
    test::TTestOrdner ordner;
    test::DateiSchreiben(ordner / "d.kvr", "[A]\r\nElementart=0|DfrPunkt\r\nKoord=1|2|3\r\n");
    const TLauf d = Werkzeug({QStringLiteral("dump"), Q(ordner / "d.kvr")});
    ASSERT_EQ(d.Code, 0) << d.Fehler;
    const QJsonObject dump = QJsonDocument::fromJson(d.Aus).object();
    EXPECT_FALSE(dump.contains(QStringLiteral("parameters")));
    EXPECT_FALSE(Element(dump, QStringLiteral("A")).contains(QStringLiteral("terms")));
}

TEST(WerkzeugParameter, AValueATermRefusesChangesNothing) {
    test::TTestOrdner ordner;
    test::DateiSchreiben(ordner / "d.kvr", Dokument);
    const TLauf a = Werkzeug({QStringLiteral("apply"), Q(ordner / "d.kvr"), Q(ordner / "e.kvr"),
                              QStringLiteral("Parameter=a,7")});
    const std::string gesagt = a.Aus.toStdString() + a.Fehler;
    EXPECT_NE(gesagt.find("Der Wert 7 liegt nicht im Bereich von a (von -5 bis 5)."),
              std::string::npos)
        << gesagt;
    const TLauf d = Werkzeug({QStringLiteral("dump"), Q(ordner / "e.kvr")});
    const QJsonObject dump = QJsonDocument::fromJson(d.Aus).object();
    EXPECT_EQ(dump[QStringLiteral("parameters")].toArray()[0][QStringLiteral("value")].toDouble(),
              1);
}

} // namespace
