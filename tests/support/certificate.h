#pragma once

#include <memory>

#include <openssl/types.h>

namespace lift::test {

/// A fresh self-signed certificate for 127.0.0.1, with its key.
class Certificate {
 public:
  Certificate();

  /// Makes every later HTTPS request of this process accept it.
  void Trust() const;

  X509* Public() const { return certificate_.get(); }
  EVP_PKEY* Key() const { return key_.get(); }

 private:
  std::shared_ptr<EVP_PKEY> key_;
  std::shared_ptr<X509> certificate_;
};

}  // namespace lift::test
