/*
 * Builds a P-256 certificate with OpenSSL and passes it to Qt as DER, to join the authorities of
 * the default TLS configuration. The constructor signs last, because the signature covers all the
 * fields set before it.
 */
#include "support/certificate.h"

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/x509v3.h>

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUuid>

namespace lift::test {

Certificate::Certificate()
    : key_(EVP_EC_gen("P-256"), EVP_PKEY_free), certificate_(X509_new(), X509_free) {
  constexpr long kDay = 24L * 60 * 60;
  X509* const certificate = Public();
  X509_set_version(certificate, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  // Valid from a day ago to a day ahead, which leaves room for clocks that differ a little.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kDay);
  X509_set_pubkey(certificate, Key());

  // Trusted certificates are looked up by their names, which must therefore differ.
  const QByteArray commonName = QUuid::createUuid().toByteArray();
  X509_NAME* const name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(commonName.data()), -1, -1, 0);
  X509_set_issuer_name(certificate, name);

  // The host is checked against this alternative name, as the common name is only a random UUID.
  // X509_add_ext stores a copy, so the extension is freed here.
  X509_EXTENSION* const address =
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
  X509_add_ext(certificate, address, -1);
  X509_EXTENSION_free(address);
  X509_sign(certificate, Key(), EVP_sha256());
}

void Certificate::Trust() const {
  // The first call only measures. The second writes and moves its pointer past the end, hence the
  // separate cursor.
  QByteArray der(i2d_X509(Public(), nullptr), '\0');
  auto* cursor = reinterpret_cast<unsigned char*>(der.data());
  i2d_X509(Public(), &cursor);

  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.addCaCertificate(QSslCertificate(der, QSsl::Der));
  QSslConfiguration::setDefaultConfiguration(configuration);
}

}  // namespace lift::test
