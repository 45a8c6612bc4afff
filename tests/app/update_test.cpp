#include "app/update_check.h"
#include "harness/program.h"

#include <QMessageBox>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTest>
#include <QTimeZone>

using namespace Localisation;
using testing::ElementsAre;

namespace {

QByteArray versionFile(const QByteArray& version)
{
    return "Release Notes\r\nhttps://example.org/new\r\n" + version +
           "\r\n-- <b>One -- Two\r\n\r\nOlder versions\r\nv.1";
}

/// The program, and a real TLS server on the loopback address in the place of the maker's host.
class Updates : public Program {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QProcess::execute(
                      "openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                                  "-nodes", "-subj", "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1",
                                  "-keyout", home.at("key").path(), "-out", home.at("certificate").path()}),
                  0);
        certificate_ = QSslCertificate(contentOf(home.at("certificate")));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(certificate_);
        tls.setPrivateKey(QSslKey(contentOf(home.at("key")), QSsl::Ec));
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        server_.setSslConfiguration(tls);
        ASSERT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, [this] {
            QTcpSocket* client = server_.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] { serve(*client); });
        });
        start({});
        app().MiseAJour().adresse.setAuthority("127.0.0.1:" + QString::number(server_.serverPort()));
    }

    void trustServer() const
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(certificate_);
        QSslConfiguration::setDefaultConfiguration(tls);
    }

    /// The network runs in real time, and the program on the test clock.
    bool waitFor(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor([&] { return loop.runUntil(condition, 0ms); }, 20000);
    }

    /// Asks from the menu, and gives the message with its explanation.
    QString check(const QByteArray& body, const QByteArray& head = "200 OK")
    {
        reply =
            "HTTP/1.1 " + head + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        choose("AppleVMaJ");
        EXPECT_TRUE(waitFor([this] { return loop.modal(); }));
        return report();
    }

    QString report() const
    {
        const auto* box = qobject_cast<QMessageBox*>(loop.modal());
        return box ? box->text() + '|' + box->informativeText() : QString();
    }

    /// Empty for a server that never answers.
    QByteArray reply;
    QStringList requests;
    platform::EventLoop::TaskId lastTaskAtRequest = 0;

private:
    void serve(QTcpSocket& client)
    {
        lastTaskAtRequest = loop.lastTask();
        requests.append(client.readAll().split('\r').front());
        client.write(reply);
    }

    QSslCertificate certificate_;
    QSslServer server_;
};

} // namespace

TEST(VersionFile, IsReadOrRefused)
{
    const auto release =
        Parution::Lire("release notes\nhttps://a/\nNextVers: 4\nsoon\nV.2.8.6\n-- a\n-- b\n");
    ASSERT_TRUE(release);
    EXPECT_FALSE(release->EstNouvelle("2.8.6"));
    EXPECT_TRUE(release->EstNouvelle("3.0"));
    EXPECT_EQ(release->notes, "• a\n-- b");
    for (const QString bad :
         {"", "Release Notes\nfile:///a\nv.3", "Release Notes\nhttps://a/ Older versions\nv.3"})
        EXPECT_FALSE(Parution::Lire(bad));

    const QDateTime evening({2026, 1, 1}, {23, 59}, QTimeZone::utc());
    EXPECT_TRUE(EstUnAutreJour(evening.addSecs(60), evening));
    EXPECT_FALSE(EstUnAutreJour(evening, evening.addSecs(-80000)));
    EXPECT_FALSE(EstUnAutreJour(evening, evening.addDays(3)));
}

TEST_F(Updates, EveryReplyIsReported)
{
    trustServer();
    EXPECT_EQ(check(versionFile("v.3.0")), Txt_Ver_Nouv() + "|v.3.0\n• <b>One\n• Two");
    answer(Btn_SiteWeb());
    EXPECT_EQ(check(versionFile("v.2.8.6"), "404 Not Found"), Txt_Ver_a_jour() + "|v.2.8.6");
    answer(Btn_Historic());
    EXPECT_THAT(opened, ElementsAre("https://example.org/new", Says("/Kiln/NtVers/Pairlume_AffV.html")));
    EXPECT_EQ(check("<html>", "302 Found\r\nLocation: /elsewhere"), Txt_Ver_MaJ_impo() + '|');
    answer(Btn_Ok());
    EXPECT_LT(check("Release Notes\nhttps://a/\nv.3\n" + QByteArray("line\n").repeated(1000000)).size(),
              2000);
    EXPECT_THAT(requests, testing::Each("GET /Kiln/NtVers/Pairlume_V.txt HTTP/1.1"));
}

TEST_F(Updates, AnUntrustedCertificateIsAnError)
{
    EXPECT_THAT(check(versionFile("v.3.0")), Says(Txt_Ver_MaJ_impo() + "|Server Error 6 "));
    EXPECT_THAT(requests, ElementsAre());
}

TEST_F(Updates, SilenceEndsAfterTenSecondsCountedFromTheLastRequest)
{
    trustServer();
    for (const int count : {1, 2}) {
        choose("AppleVMaJ");
        ASSERT_TRUE(waitFor([&] { return requests.size() == count; }));
        loop.runFor(9s);
        EXPECT_EQ(report(), "");
    }
    loop.runFor(1100ms);
    EXPECT_THAT(report(), Says("Server Error"));
}

TEST_F(Updates, TheAutomaticCheckOnlySpeaksOfANewVersionAndWaitsUntilThePlayerIsFree)
{
    trustServer();
    app().MiseAJour().VerifierEnSilence();
    loop.runFor(1min);
    EXPECT_EQ(report(), "");

    check(versionFile("v.3.0"));
    answer(Btn_Fermer());
    command("AppleAPropos");
    requests.clear();
    app().MiseAJour().VerifierEnSilence();
    ASSERT_TRUE(waitFor([this] { return !requests.isEmpty(); }));
    ASSERT_TRUE(waitFor([this] { return loop.lastTask() > lastTaskAtRequest; })) << "The reply has come";
    loop.runFor(5s);
    press("BoutonOk");
    loop.runFor(1s);
    EXPECT_EQ(message(), Txt_Ver_Nouv());
    EXPECT_EQ(beeps, 1);
}
