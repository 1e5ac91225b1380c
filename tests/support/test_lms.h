#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lift::test {

/// An LMS on loopback, served by threads of its own while it lives. It knows trainees, keeps their
/// scores and records all that it is sent; `Play` makes it misbehave.
class TestLms {
 public:
  enum class Transport { Plain, Tls, UntrustedTls };
  enum class Endpoint { Ping, LatestResults, Result };
  /// Scores by lesson id.
  using Scores = std::map<int, int>;

  struct Reply {
    /// Never: no byte until the server closes. Drip: one byte of the body every tenth of a
    /// second, for ever.
    enum class Delivery { Whole, Never, CutOff, Drip };

    /// A redirect leads to a page of this server that would answer 200.
    int status = 200;
    std::string body = {};
    Delivery delivery = Delivery::Whole;
  };
  struct Request {
    std::string method;
    std::string path;
    /// By their names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
  };
  struct Upload {
    std::string trainee;
    int lesson;
    int score;

    bool operator==(const Upload&) const = default;
  };

  explicit TestLms(Transport transport = Transport::Plain);
  ~TestLms();

  /// The API's base address.
  std::string Url() const;
  void AddTrainee(const std::string& name, const std::string& password, Scores scores = {});
  /// The next requests to `endpoint` get these replies, one each, and change no score.
  void Play(Endpoint endpoint, const std::vector<Reply>& replies);

  /// Everything that arrived, in order.
  std::vector<Request> Requests() const;
  /// The results that were accepted, in order.
  std::vector<Upload> Uploads() const;
  /// How many bytes were dripped so far.
  std::size_t Dripped() const;

 private:
  class Server;
  std::unique_ptr<Server> server_;
};

}  // namespace lift::test
