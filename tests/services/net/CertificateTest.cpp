/*
 * Checks that the client refuses an HTTPS server whose certificate no known authority has signed,
 * before the request is sent. The test makes such a certificate, serves an endpoint with it and
 * expects one error and no request served.
 */
#include <cstdlib>

#include "platform/Settings.h"
#include "support/game/NetTest.h"
#include "support/game/Serving.h"
#include "support/game/Shell.h"

namespace tuppo {
namespace {

using CertificateTest = NetTest;

TEST_F(CertificateTest, NothingIsSentToAServerThatNobodyVouchesFor) {
    ExpectError("certificate");
    setenv("no_proxy", "127.0.0.1", 1);
    const std::string certificate = folder / "certificate.pem";
    const std::string key = folder / "key.pem";
    // The certificate names the very address that is called, so the signer is the one reason to
    // refuse it.
    RunShell(
        fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 "
                    "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>&1",
                    certificate, key));

    httplib::SSLServer impostor(certificate.c_str(), key.c_str());
    // Atomic, as the handler runs on a server thread.
    std::atomic<int> served = 0;
    impostor.Post("/ask", [&](const httplib::Request&, httplib::Response& response) {
        ++served;
        response.set_content(R"({"c":0})", "application/json");
    });
    const Serving serving(impostor);
    Settings::Current().gameServerUrl = serving.Url("https");

    const Heard heard = Call(NetManager::DoRequest, "/ask", nullptr);
    EXPECT_THAT(heard.errors, testing::ElementsAre(testing::HasSubstr("certificate")));
    EXPECT_EQ(served, 0);
}

}  // namespace
}  // namespace tuppo
