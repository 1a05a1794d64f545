#pragma once
// The one reader of a server answer. Every response handler starts with
//
//   const auto answer = ReadData<std::vector<ValueData>>(response);
//   switch (answer.outcome) { ... }
//
// and never parses the body itself. The outcomes:
//   Failed      the status is not 2xx (no connection is 500); `firstError` holds the envelope's
//               first validation text when the refusal carried one
//   NoEnvelope  a 2xx whose body is not a JSON object of the envelope's shape (empty, HTML,
//               truncated, too deep, a `message` that is no text)
//   NoData      an envelope whose `data` is absent or null
//   WrongShape  `data` is there but is not a T (a wrong type, a number out of range, a required
//               field missing, a list none of whose entries is readable): nothing of it may be
//               shown or cached
//   Received    `data` is a T
// A list is read entry by entry as the parser meets it: no document of the whole answer is built.
// Its unreadable entries are left out and the readable ones kept.
#include "net/APIResponse.h"
#include "net/HttpResponseExtention.h"
#include "net/Records.h"

#include <QString>
#include <utility>

enum class ReadOutcome { Failed, NoEnvelope, NoData, WrongShape, Received };

template<class T>
struct Answer
{
    ReadOutcome outcome = ReadOutcome::Failed;
    int status = 500;
    // Meaningful only when Received.
    T data{};
    // The envelope's `message` and the first text of its first validation error, whatever the
    // outcome (empty when there was no readable envelope).
    QString message;
    QString firstError;

    bool received() const { return outcome == ReadOutcome::Received; }
};

template<class T>
Answer<T> ReadData(const HttpResponse &response)
{
    Answer<T> answer;
    answer.status = response.StatusCode;
    const bool success = response.IsSuccessStatusCode();

    std::optional<Records::json> body;
    bool streamed = false;
    [[maybe_unused]] std::optional<typename Records::ReaderFor<T>::type> list;
    if constexpr (Records::List<T>) {
        if (success) {
            list.emplace();
            body = Records::ParseStreaming(response.Content, "data", std::ref(*list), &streamed);
        } else {
            // A refusal's payload is never read: skip its entries without building them.
            body = Records::ParseStreaming(response.Content, "data", [](std::size_t, Records::json &&) {}, nullptr);
        }
    } else {
        body = Records::Parse(response.Content);
    }

    // The envelope without its payload first, so a refusal's errors are read even when its
    // `data` is of another shape.
    std::optional<APIResponse<Records::json>> envelope;
    Records::json data;
    if (body && body->is_object()) {
        if (auto it = body->find("data"); it != body->end()) {
            data = std::move(*it);
            body->erase(it);
        }
        APIResponse<Records::json> e;
        if (Records::Read(*body, e))
            envelope = std::move(e);
    }
    if (envelope) {
        answer.message = envelope->message;
        answer.firstError = envelope->FirstError();
    }
    if (!success) {
        answer.outcome = ReadOutcome::Failed;
        return answer;
    }
    if (!envelope) {
        answer.outcome = ReadOutcome::NoEnvelope;
        return answer;
    }
    if constexpr (Records::List<T>) {
        if (streamed) {
            if (!list->ok()) {
                answer.outcome = ReadOutcome::WrongShape;
                return answer;
            }
            answer.data = list->take();
            answer.outcome = ReadOutcome::Received;
            return answer;
        }
    }
    if (data.is_null()) {
        answer.outcome = ReadOutcome::NoData;
        return answer;
    }
    if (!Records::Read(data, answer.data)) {
        answer.data = T{};
        answer.outcome = ReadOutcome::WrongShape;
        return answer;
    }
    answer.outcome = ReadOutcome::Received;
    return answer;
}
