// The client checks certificates: a server with a certificate that nobody vouches for is refused.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <thread>

#include "engine/net/http_client.h"
#include "engine/net/test_server.h"

namespace clay {
namespace {

// Writes a key and a certificate for 127.0.0.1 that signs itself, valid from an hour ago for a day.
void WriteSelfSigned(const std::filesystem::path& keyFile, const std::filesystem::path& certFile) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Both times are offsets in seconds from now, so the certificate is within its dates and expiry
  // cannot be the reason for the refusal.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  // Issuer and subject are the same name, which together with signing by its own key makes the
  // certificate self-signed.
  X509_set_issuer_name(cert, name);
  // The address matches, so trust is the only thing missing.
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* altName = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
  // X509_add_ext stores a copy, so the extension is still owned here and has to be freed.
  X509_add_ext(cert, altName, -1);
  X509_EXTENSION_free(altName);
  // Comes after every field is set, because the signature covers them all.
  X509_sign(cert, key, EVP_sha256());
  BIO* keyOut = BIO_new_file(keyFile.c_str(), "w");
  PEM_write_bio_PrivateKey(keyOut, key, nullptr, nullptr, 0, nullptr, nullptr);
  BIO_free(keyOut);
  BIO* certOut = BIO_new_file(certFile.c_str(), "w");
  PEM_write_bio_X509(certOut, cert);
  BIO_free(certOut);
  X509_free(cert);
  EVP_PKEY_free(key);
}

TEST(HttpClient, RefusesAServerWhoseCertificateNobodyVouchesFor) {
  test::TempFolder folder;
  auto keyFile = folder.Path() / "key.pem", certFile = folder.Path() / "cert.pem";
  WriteSelfSigned(keyFile, certFile);
  httplib::SSLServer server(certFile.c_str(), keyFile.c_str());
  // The constructor loads both files. A bad pair stops the test here and is not mistaken for the
  // client's refusal.
  ASSERT_TRUE(server.is_valid());
  server.new_task_queue = [] { return new httplib::ThreadPool(2); };
  server.Get("/ok",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
  // Binding before the thread starts makes the port known for the URL.
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();

  HttpResponse response = Http::Fetch({.url = fmt::format("https://127.0.0.1:{}/ok", port)});
  server.stop();
  // stop() lets listen_after_bind return. The join is needed because destroying a joinable
  // std::thread ends the process.
  serving.join();
  EXPECT_EQ(response.error, HttpError::Tls) << response.errorText;
  // The handshake failed, so no HTTP status was ever received.
  EXPECT_EQ(response.status, 0);
  EXPECT_NE(response.errorText.find("certificate"), std::string::npos) << response.errorText;
}

}  // namespace
}  // namespace clay
