/*
 * Checks hashing, Base64, AES, RSA and random text against published vectors, fixed results and
 * the openssl command, so that the code isn't merely compared with itself. The fixture sets the
 * initialisation vector for CBC and runs shell commands in the test's folder. Failures are told in
 * different ways: some functions return nothing or an empty text, others throw CodecError, and the
 * tests pin down which does what.
 */
#include "services/util/SecurityUtils.h"

#include "engine/base/Files.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Digest.h"
#include "platform/Settings.h"
#include "services/util/EncryptUtil.h"
#include "services/util/MD5Utils.h"
#include "support/BaseTest.h"
#include "support/game/Shell.h"

namespace tuppo {
namespace {

// Sixteen characters, which is the key length of AES-128.
constexpr const char* kKey = "1234567890123456";
// The Chinese character takes three bytes, so the text has 20 bytes. Padding brings it to 32,
// which makes 44 characters of Base64 below.
constexpr const char* kPlain = "tuppo 牌 0123456789";
// From `openssl enc`, with that key and the fixture's initialisation vector.
constexpr const char* kCbc = "4pAID70R/toiGTk7E5GlOSixRyaeK0+jVI8IrKvaeWI=";
constexpr const char* kEcb = "lZmWfDNmgwqVuz9eqciBwgnmDamymnUM32eFaTeszas=";

// Each pair of digits becomes one byte, so "42" gives the letter B. Callers pass an even number of
// digits, as a single one left over would become a byte of its own.
std::string FromHex(std::string_view digits) {
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16));
    return bytes;
}

class SecurityUtilsTest : public BaseTest {
protected:
    // CBC needs a vector of exactly sixteen bytes.
    SecurityUtilsTest() { Settings::Current().aesIv = "6543210987654321"; }

    // The commands share files by plain names such as key.pem, so each has to start in the same
    // folder. With && nothing runs if the folder can't be entered.
    std::string InFolder(const std::string& command) {
        return RunShell("cd '" + folder.string() + "' && " + command);
    }
};

TEST_F(SecurityUtilsTest, HashesMatchThePublishedVectors) {
    // RFC 1321 and RFC 4231.
    EXPECT_EQ(MD5Utils::GetMD5WithString("a"), "0cc175b9c0f1b6a831c399e269772661");
    // Empty text has a hash of its own here, unlike the AES functions, which give nothing for it.
    EXPECT_EQ(EncryptUtil::EncryptMD5String(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The message comes first and the key second.
    EXPECT_EQ(HmacSha256Hex("what do ya want for nothing?", "Jefe"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST_F(SecurityUtilsTest, Base64IsStrictButForWhiteSpace) {
    // RFC 4648.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    // White space is skipped wherever it stands, even between groups and after the padding.
    EXPECT_EQ(DecodeBase64(" Zm9v\r\nYg==\n"), "foob");
    // Padding that is missing, short, excessive or followed by more text is refused, and so are
    // characters outside the standard alphabet, including the "-" of the URL form.
    for (const char* text : {"Zg", "Zg=", "==", "====", "Z===", "Zg==Zg==", "Zm9*", "Zm9v----", "Zm9vü1"})
        EXPECT_THROW(DecodeBase64(text), CodecError) << text;
}

TEST_F(SecurityUtilsTest, EncryptsWithCbcAndDecryptsWithEcb) {
    // The two functions are not each other's inverse: AesEncrypt writes CBC with the vector, while
    // AesDecrypt reads ECB. What one writes can't be handed to the other.
    EXPECT_EQ(SecurityUtils::AesEncrypt(kPlain, kKey), kCbc);
    EXPECT_EQ(SecurityUtils::AesDecrypt(kEcb, kKey), kPlain);
    EXPECT_EQ(SecurityUtils::AesEncryptECB(kPlain, kKey, false), kEcb);
}

TEST_F(SecurityUtilsTest, BlankInputGivesNothingAndAFailureTheEmptyText) {
    // Callers can tell the two outcomes apart: std::nullopt means there was nothing to work on, an
    // empty text means that the work failed.
    EXPECT_EQ(SecurityUtils::AesEncrypt(" \t", kKey), std::nullopt);
    EXPECT_EQ(SecurityUtils::AesDecrypt("", kKey), std::nullopt);
    // One character short of a valid key.
    EXPECT_EQ(SecurityUtils::AesEncrypt(kPlain, "123456789012345"), "");
    EXPECT_EQ(SecurityUtils::AesDecrypt("not Base64!", kKey), "");
    // ECB carries no tag, so a wrong key can show only in what comes out, such as broken padding.
    EXPECT_EQ(SecurityUtils::AesDecrypt(kEcb, "another key 4321"), "");
    EXPECT_EQ(SecurityUtils::RSADecrypt(kEcb), "");
    // Comes last because from here on each CBC encryption in this test fails, whatever its text
    // and key.
    Settings::Current().aesIv = "short";
    EXPECT_EQ(SecurityUtils::AesEncrypt(kPlain, kKey), "");
}

TEST_F(SecurityUtilsTest, GcmOpensThePublishedVectorAndNoticesAChange) {
    // Test case 4 of the GCM paper by McGrew and Viega: nonce, ciphertext, tag.
    const std::string key = FromHex("feffe9928665731c6d6a8f9467308308");
    const std::string associated = FromHex("feedfacedeadbeeffeedfacedeadbeefabaddad2");
    // The sealed form is one run of 88 bytes: 12 of nonce, 60 of ciphertext and 16 of tag.
    const std::string sealed =
        EncodeBase64(FromHex("cafebabefacedbaddecaf888"
                             "42831ec2217774244b7221b784d0d49ce3aa212f2c02a4e035c17e2329aca12e"
                             "21d514b25466931c7d8f6a5aac84aa051ba30b396a0aac973d58e091"
                             "5bc94fbc3221a5db94fae95ae7121a47"));
    EXPECT_THAT(SecurityUtils::AesDecryptGCM(sealed, key, associated),
                testing::StartsWith(FromHex("d9313225f88406e5a55909c5aff5269a")));
    // The associated data isn't in the sealed text but is covered by the tag, so other data makes
    // the opening fail.
    EXPECT_THROW(SecurityUtils::AesDecryptGCM(sealed, key, "other"), CodecError);
    // "Zm9v" decodes to three bytes, too few to hold even the nonce.
    EXPECT_THROW(SecurityUtils::AesDecryptGCM("Zm9v", key, ""), CodecError);

    const std::string ours = SecurityUtils::AesEncryptGCM(kPlain, kKey, "extra");
    EXPECT_EQ(SecurityUtils::AesDecryptGCM(ours, kKey, "extra"), kPlain);
    // The same input seals differently each time, so no fixed result can be expected and the line
    // above checks the way back instead.
    EXPECT_NE(SecurityUtils::AesEncryptGCM(kPlain, kKey, "extra"), ours);
    // With true as the last argument, the functions named after ECB notice a change: one flipped
    // bit makes decryption throw instead of giving altered text.
    std::string changed = DecodeBase64(SecurityUtils::AesEncryptECB(kPlain, kKey, true));
    EXPECT_EQ(SecurityUtils::AesDecryptECB(EncodeBase64(changed), kKey, true), kPlain);
    changed[14] ^= 1;
    EXPECT_THROW(SecurityUtils::AesDecryptECB(EncodeBase64(changed), kKey, true), CodecError);
}

TEST_F(SecurityUtilsTest, RsaAgreesWithTheOpensslCommand) {
    // Each run makes a fresh key, and the commands below all read this key.pem.
    InFolder("openssl genpkey -quiet -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out key.pem");
    Settings& settings = Settings::Current();
    // The settings hold the keys as Base64 of their DER form. The option -w0 keeps each on a
    // single line.
    settings.rsaPrivateKey = InFolder("openssl pkcs8 -topk8 -nocrypt -in key.pem -outform DER | base64 -w0");
    settings.rsaPublicKey = InFolder("openssl pkey -in key.pem -pubout -outform DER | base64 -w0");

    // Here base64 does wrap its lines: 256 bytes make 344 characters, broken every 76. So this
    // also shows that RSADecrypt accepts line breaks.
    EXPECT_EQ(SecurityUtils::RSADecrypt(
                  InFolder("printf wrapped | openssl pkeyutl -encrypt -inkey key.pem | base64")),
              "wrapped");
    EXPECT_EQ(SecurityUtils::RSADecrypt("not Base64!"), "");
    // The ciphertext is binary, so it reaches the command through a file and not through the
    // command line.
    WriteFile(folder / "sent", DecodeBase64(SecurityUtils::RSAEncrypt(kPlain, "")));
    EXPECT_EQ(InFolder("openssl pkeyutl -decrypt -inkey key.pem -in sent"), kPlain);

    // In the traditional form the key's numbers follow one another directly, so asn1parse lists
    // each on a line of its own.
    InFolder("openssl pkey -in key.pem -traditional -out numbers.pem");
    // The key's own order: version, n, e, d, p, q, dp, dq, the inverse of q.
    const auto element = [&](const char* name, int place) {
        const std::string digits =
            InFolder(fmt::format("openssl asn1parse -in numbers.pem | sed -n "
                                 "'{}s/.*://p' | tr -d '\\n'",
                                 place + 2));
        return fmt::format("<{0}>{1}</{0}>", name, EncodeBase64(FromHex(digits)));
    };
    const std::string opening = "<RSAKeyValue>" + element("Modulus", 1) + element("Exponent", 2);
    EXPECT_EQ(SecurityUtils::RSAPublicKeyToXml(settings.rsaPublicKey), opening + "</RSAKeyValue>");
    // The XML form puts D at the end, though the key itself has it third.
    EXPECT_EQ(SecurityUtils::RSAPrivateKeyToXml(settings.rsaPrivateKey),
              opening + element("P", 4) + element("Q", 5) + element("DP", 6) + element("DQ", 7) +
                  element("InverseQ", 8) + element("D", 3) + "</RSAKeyValue>");
    // The conversion throws on a key it can't read, where RSADecrypt gives an empty text.
    EXPECT_THROW(SecurityUtils::RSAPrivateKeyToXml(settings.rsaPublicKey), CodecError);
}

TEST_F(SecurityUtilsTest, RandomTextIsLettersAndDigits) {
    EXPECT_THAT(SecurityUtils::GetRandomString(200), testing::MatchesRegex("[0-9a-zA-Z]{200}"));
    // Two equal texts of 16 characters out of 62 are possible but too unlikely to matter.
    EXPECT_NE(SecurityUtils::GetRandomString(16), SecurityUtils::GetRandomString(16));
}

}  // namespace
}  // namespace tuppo
