/*
 * Checks the promotion replies by opening them as a client would, with OpenSSL. StartWith puts
 * known keys into the data folder and starts a scenario, so that the ready-made request fits the
 * server. A reply carries a wrapped key in "sid" and encrypted JSON in "data": UnwrapKey recovers
 * the first with the private key from the client settings, and Unseal uses it to read the second.
 * FetchPictures then loads the addresses found in the result.
 */
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <regex>

#include "engine/base/Files.h"
#include "standins/server/ServerCrypto.h"
#include "standins/server/ServerTest.h"

namespace tuppo::standins {
namespace {

const std::string kTemplatePath = "/material/activity/obtain_config";

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string Decode(const Json& base64) {
    return server_crypto::FromBase64(base64.get<std::string>()).value();
}

class PromotionsTest : public ServerTest {
protected:
    void StartWith(const char* name) {
        // The key file has to be in place before Start, because the signature and the encrypted
        // fields in the request were made from these keys.
        WriteFile(folder / "server-keys.json", keys.dump());
        scenario = LoadScenario(name);
        Start();
    }

    std::string UnwrapKey(const Json& reply) {
        std::string der = Decode(server->ClientSettings()["rsaPrivateKey"]);
        // d2i_PKCS8_PRIV_KEY_INFO moves the pointer it is given past what it has read, so it gets
        // a cursor of its own.
        const unsigned char* cursor = Bytes(der);
        PKCS8_PRIV_KEY_INFO* info = d2i_PKCS8_PRIV_KEY_INFO(nullptr, &cursor, std::ssize(der));
        EVP_PKEY* privateKey = EVP_PKCS82PKEY(info);
        EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(privateKey, nullptr);
        std::string wrapped = Decode(reply["sid"]);
        // The copy serves as an output buffer: an RSA plaintext is never longer than its
        // ciphertext. The size goes in as the room available and comes back as the length of the
        // key, which the final substr applies.
        std::string key = wrapped;
        size_t size = key.size();
        EVP_PKEY_decrypt_init(context);
        EXPECT_EQ(EVP_PKEY_decrypt(context, Bytes(key), &size, Bytes(wrapped), wrapped.size()), 1);
        EVP_PKEY_CTX_free(context);
        EVP_PKEY_free(privateKey);
        PKCS8_PRIV_KEY_INFO_free(info);
        return key.substr(0, size);
    }

    Json Unseal(const Json& reply) {
        std::string key = UnwrapKey(reply);
        std::string cipher = Decode(reply["data"]);
        // EVP_DecryptUpdate may write up to one block more than it is given, and the 16 bytes of
        // an AES-128 key are as long as one block.
        std::string plain(cipher.size() + key.size(), '\0');
        int body = 0;
        int tail = 0;
        EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
        EVP_DecryptInit(context, EVP_aes_128_ecb(), Bytes(key), nullptr);
        EVP_DecryptUpdate(context, Bytes(plain), &body, Bytes(cipher), static_cast<int>(cipher.size()));
        // The last block goes behind the bytes already written. The call returns 1 only if the
        // padding is right, which a wrong key would almost surely spoil, and body + tail is then
        // the length without padding.
        EXPECT_EQ(EVP_DecryptFinal(context, Bytes(plain) + body, &tail), 1);
        EVP_CIPHER_CTX_free(context);
        // The plaintext is a JSON array, and its first element is the activity.
        return ParseJson(plain.substr(0, body + tail)).at(0);
    }

    /// Fetches every address in the text and returns how many there were.
    int FetchPictures(const std::string& text) {
        // An address runs up to the closing quote, so the text has to be dumped JSON. One that
        // occurs twice is fetched and counted twice.
        const std::regex address("http://[^\"]+");
        int count = 0;
        for (std::sregex_iterator each(text.begin(), text.end(), address), end; each != end;
             ++each, ++count) {
            EXPECT_TRUE(Get(each->str()).body.starts_with("\x89PNG")) << each->str();
        }
        return count;
    }

    const Json keys = {{"activityAppId", std::string(32, 'a')},
                       {"activitySignKey", std::string(32, 'C')},
                       {"activityAesKey", "1234567890123456"},
                       {"aesIv", "6543210987654321"}};
    // Made by the openssl command from those keys, the advertising id "g" and the version "1.0".
    const Json request = {{"gaid", "UAR7qQkN18McDZ43etcyzA=="},
                          {"productKey", "+HHMQi8WgmK2K7OBuxxrpMBvbpJmCU77cvEA2NB3uXf2f7ZLZHutFOHaXk35dO3n"},
                          {"version", "yYxGE6+7GBK33algKYu85Q=="},
                          {"sign", "59b1dcf6a40207a5a3f3b5cea1951a1401839ab9badf94702c92160e4d1efee5"},
                          {"requestTime", 12}};
};

TEST_F(PromotionsTest, EachViewComesSealedUnderAFreshKeyWithPicturesThatLoad) {
    for (const auto& [name, templateId, pictures] : {std::tuple("single-offer", 1, 9), {"showcase", 2, 20}}) {
        StartWith(name);
        const Json reply = Post(kTemplatePath, request);
        const Json activity = Unseal(reply);
        EXPECT_EQ(activity["tempId"], templateId);
        EXPECT_EQ(activity["tempConfig"]["custom"][0]["macroName"],
                  "{{ac" + std::to_string(templateId) + "_close_btn}}");
        // The promotion has to be running at the moment the test's clock starts from.
        EXPECT_TRUE(activity["start"] < kStartMillis && kStartMillis < activity["end"]);
        EXPECT_EQ(FetchPictures(activity.dump()), pictures);
        // The same request sent twice is answered twice, each time under another key.
        EXPECT_NE(UnwrapKey(reply), UnwrapKey(Post(kTemplatePath, request)));
    }
    // The loop has left the showcase scenario running, and the remaining checks use it.
    EXPECT_EQ(Unseal(Post("/material/activity/obtain_info", request))["placementList"].size(), 4U);
    EXPECT_EQ(FetchPictures(Ask("/config/v1.7/getConfigData")["url"].dump()), 1);

    const Json settings = server->ClientSettings();
    // A restart on the same data folder has to keep the settings, the private key among them, or
    // clients set up earlier could no longer open replies.
    Start();
    EXPECT_EQ(server->ClientSettings(), settings);
}

TEST_F(PromotionsTest, TamperedRequestsAreRefusedAndDefaultHasNoPromotion) {
    StartWith("default");
    // Each case spoils one field. A foreign productKey gives 4002 although the signature no longer
    // fits either, so that field is judged before the signature. "AAAA" is proper Base64 but makes
    // three bytes, which cannot be a whole 16-byte cipher block.
    const std::tuple<const char*, Json, int> cases[] = {{"requestTime", 13, 4001},
                                                        {"version", request["gaid"], 4001},
                                                        {"productKey", request["gaid"], 4002},
                                                        {"gaid", "not Base64!", 4000},
                                                        {"gaid", "AAAA", 4000},
                                                        {"sign", nullptr, 4000}};
    for (const auto& [key, value, code] : cases) {
        Json tampered = request;
        tampered[key] = value;
        EXPECT_EQ(Post(kTemplatePath, tampered)["code"], code) << key << value;
    }
    // Send is used here because the reply to the untouched request has an empty body, which is no
    // JSON to parse.
    const ServerReply none = Send(kTemplatePath, request.dump());
    EXPECT_EQ(std::pair(none.status, none.body), std::pair(200, std::string()));
    EXPECT_FALSE(server->ClientSettings().contains("rsaPrivateKey"));
}

TEST_F(PromotionsTest, NothingButTheServersOwnPicturesCanBeFetched) {
    // The paths climb out of the pictures folder, leave the picture's name empty, and ask for a
    // file outside /pictures.
    for (const char* path : {"/pictures/../Textures/Logo.png", "/pictures/.png", "/server-keys.json"}) {
        EXPECT_EQ(Get(server->Url() + path).status, 404) << path;
    }
}

}  // namespace
}  // namespace tuppo::standins
