/*
 * Runs a small HTTP or HTTPS server on a thread of its own and lets a test script and inspect it.
 * A request is recorded first and then answered, from the queue of scripted replies if there is
 * one, or else from the table of trainees. The test's thread and the server's threads share the
 * tables, queues and logs under one mutex. Replies that stall wait on a condition variable, which
 * the destructor signals so that the server can shut down.
 */
#include "support/test_lms.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/text.h"
#include "support/certificate.h"

namespace lift::test {

class TestLms::Server {
 public:
  struct Trainee {
    std::string authorization;
    Scores scores;
  };

  explicit Server(Transport transport) {
    if (transport == Transport::Plain) {
      http_ = std::make_unique<httplib::Server>();
    } else {
      // Both HTTPS variants use such a certificate; they differ only in whether Trust was called,
      // so a client can be seen to refuse the other one.
      const Certificate certificate;
      if (transport == Transport::Tls) certificate.Trust();
      http_ = std::make_unique<httplib::SSLServer>(certificate.Public(), certificate.Key());
    }
    // An idle connection would hold up the end of the test.
    http_->set_keep_alive_max_count(1);
    http_->set_keep_alive_timeout(1);
    // httplib takes the first pattern that matches, so these have to be registered before the
    // catch-all below.
    Route("/api/ping", Endpoint::Ping);
    Route("/api/latest_results/[0-9]+", Endpoint::LatestResults);
    Route("/api/result/", Endpoint::Result);
    // Sets nothing on the response, which httplib then sends as an empty 200. A GET to one of the
    // routed paths ends here too, as those accept only POST.
    const auto anyOtherPage = [this](const httplib::Request& request, httplib::Response&) {
      const std::lock_guard lock(mutex);
      Record(request);
    };
    http_->Post(".*", anyOtherPage).Get(".*", anyOtherPage);

    // Binding comes before listening because the system picks the port, and the address must hold
    // it.
    url = std::string(transport == Transport::Plain ? "http" : "https") +
          "://127.0.0.1:" + std::to_string(http_->bind_to_any_port("127.0.0.1")) + "/api/";
    // The constructor returns only once the server runs. Otherwise an early request could fail,
    // and a quick destructor could call stop before there was anything to stop.
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    while (!http_->is_running()) std::this_thread::yield();
  }

  // The order matters: stalled handlers are woken first, because the listening thread ends only
  // after its workers do, and join would otherwise hang.
  ~Server() {
    {
      // Setting the flag under the mutex keeps a handler from missing the signal between testing
      // the flag and falling asleep.
      const std::lock_guard lock(mutex);
      closing_ = true;
    }
    closed_.notify_all();
    http_->stop();
    thread_.join();
  }

  std::string url;
  /// Guards all that follows.
  std::mutex mutex;
  std::map<std::string, Trainee> trainees;
  std::map<Endpoint, std::deque<Reply>> scripted;
  std::vector<Request> requests;
  std::vector<Upload> uploads;
  std::size_t dripped = 0;

 private:
  void Route(const std::string& pattern, Endpoint endpoint) {
    http_->Post(pattern, [=, this](const httplib::Request& request, httplib::Response& response) {
      // A unique_lock, since the wait below must release the mutex; other requests and the test go
      // on while this one is held back.
      std::unique_lock lock(mutex);
      Record(request);
      // The reply is taken off the queue before any waiting, so a withheld one is used up as well.
      const Reply reply = Answer(endpoint, request);
      if (reply.delivery == Reply::Delivery::Never) closed_.wait(lock, [this] { return closing_; });
      Send(reply, response);
    });
  }

  // The caller holds the mutex. Where a header is repeated, the last value wins.
  void Record(const httplib::Request& request) {
    requests.push_back({request.method, request.path, {}, request.body});
    for (const auto& [name, value] : request.headers)
      requests.back().headers[ToLower(name)] = value;
  }

  Reply Answer(Endpoint endpoint, const httplib::Request& request) {
    // Scripted replies go before the check of the credentials, so they reach unknown senders too.
    if (std::deque<Reply>& replies = scripted[endpoint]; !replies.empty()) {
      Reply reply = std::move(replies.front());
      replies.pop_front();
      return reply;
    }
    // Compares the whole header value. A request without the header gives an empty string, which
    // matches no trainee.
    const auto sender = std::ranges::find(trainees, request.get_header_value("Authorization"),
                                          [](const auto& row) { return row.second.authorization; });
    if (sender == trainees.end()) return {401};
    if (endpoint == Endpoint::LatestResults) return {200, ToJson(sender->second.scores)};
    if (endpoint == Endpoint::Result) {
      // A body that is no JSON array parses to an empty one and is refused like an empty list.
      const QJsonArray lessons = QJsonDocument::fromJson(request.body.c_str()).array();
      if (lessons.isEmpty()) return {400};
      for (const QJsonValue lesson : lessons) {
        uploads.push_back({sender->first, lesson["LessonId"].toInt(), lesson["Score"].toInt()});
        // The newest score replaces the old one even if it is lower: 80 and then 60 for one lesson
        // leaves two uploads and a score of 60.
        sender->second.scores[uploads.back().lesson] = uploads.back().score;
      }
    }
    return {200, "ok"};
  }

  static std::string ToJson(const Scores& scores) {
    QJsonArray lessons;
    for (const auto& [id, score] : scores) {
      lessons.append(QJsonObject{{"LessonId", id}, {"Score", score}});
    }
    return QJsonDocument(lessons).toJson().toStdString();
  }

  void Send(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    // This address has no route of its own, so a client that follows it shows up in the records
    // through the catch-all.
    if (reply.status / 100 == 3) response.set_header("Location", url + "elsewhere");
    if (reply.status == 401) response.set_header("WWW-Authenticate", "Basic realm=\"LMS\"");
    if (reply.delivery == Reply::Delivery::Drip) {
      // Chunked, because an endless body has no length to announce. httplib calls the provider
      // again and again until it returns false.
      response.set_chunked_content_provider(
          "application/octet-stream", [this](size_t, httplib::DataSink& sink) {
            // The provider runs after the handler has returned and given up its lock, so it takes
            // the mutex itself.
            std::unique_lock lock(mutex);
            if (closed_.wait_for(lock, std::chrono::milliseconds(100),
                                 [this] { return closing_; })) {
              return false;
            }
            ++dripped;
            // Unlocked before writing, so that a slow client doesn't block the other requests.
            lock.unlock();
            return sink.write("x", 1);
          });
      return;
    }
    if (reply.delivery != Reply::Delivery::CutOff) {
      response.set_content(reply.body, "application/octet-stream");
      return;
    }
    // Promises one byte more than it sends.
    response.set_content_provider(reply.body.size() + 1, "application/octet-stream",
                                  [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                    // A body of 3 bytes is announced as 4; returning false then
                                    // drops the connection, and the client sees it end too early.
                                    sink.write(body.data(), body.size());
                                    return false;
                                  });
  }

  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
  std::condition_variable closed_;
  // Guarded by the mutex and never reset. It is the condition of both waits, so a wake-up without
  // cause ends neither.
  bool closing_ = false;
};

TestLms::TestLms(Transport transport) : server_(std::make_unique<Server>(transport)) {}

TestLms::~TestLms() = default;

// Needs no lock, as the address is set in the constructor and stays the same.
std::string TestLms::Url() const { return server_->url; }

void TestLms::AddTrainee(const std::string& name, const std::string& password, Scores scores) {
  const std::lock_guard lock(server_->mutex);
  // The second half of the pair is the header's value, in the form that a client sends. Adding a
  // name again replaces its password and scores.
  server_->trainees[name] = {httplib::make_basic_authentication_header(name, password).second,
                             std::move(scores)};
}

void TestLms::Play(Endpoint endpoint, const std::vector<Reply>& replies) {
  const std::lock_guard lock(server_->mutex);
  std::deque<Reply>& queue = server_->scripted[endpoint];
  // Appends, so replies left over from an earlier call are played first.
  queue.insert(queue.end(), replies.begin(), replies.end());
}

std::vector<TestLms::Request> TestLms::Requests() const {
  // The copy is made under the lock, so the caller can read it while requests still arrive.
  const std::lock_guard lock(server_->mutex);
  return server_->requests;
}

std::vector<TestLms::Upload> TestLms::Uploads() const {
  const std::lock_guard lock(server_->mutex);
  return server_->uploads;
}

std::size_t TestLms::Dripped() const {
  const std::lock_guard lock(server_->mutex);
  return server_->dripped;
}

}  // namespace lift::test
