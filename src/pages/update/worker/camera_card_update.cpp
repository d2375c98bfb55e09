/*
 * Updates the firmware that an action camera keeps on its memory card. A CameraCard is built for
 * one call and holds the run, the camera section, the model's card file names and the section's
 * MD5. One of its two run methods switches the camera with HID commands, finds the mounted card
 * and compares the card's version file with the section's block versions. When the versions
 * differ, it writes and checks the file, cycles the camera's power so it applies the file, and
 * reads the version again. Every failing step shows a tagged status and returns false, so each run
 * method stops at its first failure.
 */
#include "pages/update/worker/camera_card_update.h"

#include "pages/update/worker/section_reader.h"
#include "pages/update/worker/section_transfer.h"
#include "pages/update/worker/update_run.h"
#include "pages/update/worker/worker_bounds.h"
#include "pages/update/worker/worker_files.h"
#include "text/update_texts.h"

#include "device_data/versions.h"
#include "text/controller_texts.h"
#include "text/sentences.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <istream>

namespace update_worker {
namespace {

using device_link::HidReply;

// One row of kCameraModels: a model id, compared with run.model(), and the names of that model's
// card files.
struct CameraModel {
  int model;
  CameraCardFiles files;
};

// Searched front to back by cameraCardFiles, and no id appears twice. A model missing here makes
// both public update functions return false before any command is sent.
constexpr std::array<CameraModel, 7> kCameraModels{{
    {0x3232, {"MISC/version.conf", "__mazzen_firmware__.bin", "AmbaSysFW_MAZZEN.bin"}},
    {0x3240, {"MISC/version.conf", "__wyvaskmazzen_firmware__.bin", "AmbaSysFW_WYVASKMAZZEN.bin"}},
    {0x5510, {"HALMUN.VER", "__halmun_firmware__.bin", "FWCARCAM.bin"}},
    {0x5580, {"halmunpro.bin", "__halmun_pro_firmware__.bin", "SD_HALMUNPRO.bin"}},
    {0x5570, {"MISC/version.conf", "__halmun_evo_firmware__.bin", "AmbaSysFW_HALMUNEVO.bin"}},
    {0x5576,
     {"MISC/version.conf", "__truvik_varrin_firmware__.bin", "AmbaSysFW_TRUVIK-VARRIN.bin"}},
    {0x3060, {"MISC/version.conf", "__obrevan_pro_firmware__.bin", "AmbaSysFW_OBREVANPro.bin"}},
}};

// The camera model that reports the end of applying its file by switching itself off.
constexpr int kSelfOffCamera = 0x5580;

// Codes sent by command() to device 0. In a status reply, byte 3 is compared with 1 after
// switching on and with 0 when waiting for off.
constexpr std::uint8_t kCameraOn = 0x20;
constexpr std::uint8_t kCameraOff = 0x21;
constexpr std::uint8_t kCameraStatus = 0x22;

// A camera that refuses the status exchange on this poll counts as having reached the state.
constexpr int kStatusGiveUpPoll = 6;

// Sizes only the hashing buffer in writeCard; how much is read is bounded by the section's size.
constexpr std::size_t kDigestReadBytes = 1024;
// The version file holds "major.minor": no more of it is read, however large the file is.
constexpr std::size_t kVersionReadBytes = 4096;

// Tags of the card write's failures, per form.
struct WriteTags {
  const char* create;
  const char* move;
  const char* removeTemporaryAfterOpen;
  const char* removeFinalAfterOpen;
  const char* open;
  const char* size;
  const char* removeTemporaryAfterDigest;
  const char* removeFinalAfterDigest;
  const char* digest;
};

// The sectioned form reuses "[2][9]" and "[2][10]" for the removals after a failed open and after
// a failed digest. The mesh form gives each failure point its own tag.
constexpr WriteTags kSectionedWriteTags{"[2][0]", "[2][1]", "[2][9]",  "[2][10]", "[2][5]",
                                        "[2][4]", "[2][9]", "[2][10]", "[2][6]"};
constexpr WriteTags kMeshWriteTags{"[MAZZEN][3]", "[MAZZEN][4]", "[MAZZEN][5]",
                                   "[MAZZEN][6]", "[MAZZEN][7]", "[MAZZEN][11]",
                                   "[MAZZEN][8]", "[MAZZEN][9]", "[MAZZEN][10]"};

// Result of waitForStatus. Callers fail only on kTimedOut; kPassedOnFailedPoll only changes the
// tag chosen if the next command fails.
enum class StatusWait {
  kReached,
  kPassedOnFailedPoll,  // the exchange was refused on the give-up poll: taken as reached
  kTimedOut,            // the wait ran out, or the camera left a status query unanswered
};

// The zero defaults are what readCardVersion returns when the version file cannot be opened.
struct CardVersion {
  int major = 0;
  int minor = 0;
};

// One camera card update: the run, the camera section and the card's names.
class CameraCard {
 public:
  // The section is held by reference, so it must outlive the object. The public functions keep
  // this by building the CameraCard as a temporary that lives only for its run method. An empty
  // digest_ makes every writeCard check fail.
  CameraCard(UpdateRun& run, const Section& camera, CameraCardFiles files)
      : run_(run),
        camera_(camera),
        files_(files),
        // The loader has checked every record's bytes against the digest it stores, so the
        // digest of the bytes is the section's.
        digest_(device_link::md5Of(camera.bytes)) {}

  bool runSectionedForm();
  bool runMeshForm();

 private:
  // The failure status "<failure>. <message> <tag>. Try again."
  bool fail(const Message& message, const char* tag) {
    // With tag "[4][1]", the message ends in " [4][1]". It is then joined with the run's failure
    // prefix and the retry text for each language the run shows.
    const std::string suffix = std::string(" ") + tag;
    run_.showTexts([&](int language) {
      return ui_text::endSentence(
          ui_text::joinSentences({run_.failurePrefix(language), message.in(language) + suffix,
                                  ui_text::vexa_string_try_again_in(language)},
                                 language),
          language);
    });
    // Always false, so callers can write "return fail(...)".
    return false;
  }
  // The two helpers differ only in message: failStatus for command and status problems, failCamera
  // for a camera that did not take or apply the file.
  bool failStatus(const char* tag) { return fail(ui_text::vexa_string_cannot_get_status_in, tag); }
  bool failCamera(const char* tag) { return fail(ui_text::vexa_string_camera_update_fail_in, tag); }
  // The missing-card failure carries no tag.
  bool failNoCard() {
    run_.showFailure(ui_text::vexa_string_check_sd_card_in);
    return false;
  }

  // Static because it uses no member state; every command goes to device index 0.
  static bool command(std::uint8_t code) { return sendCommand(0, code); }
  StatusWait waitForStatus(int wanted);
  // Polls the camera's status once a second until it reports off: true; false when `boundMs` have
  // passed or a query went unanswered.
  bool waitUntilOff(std::uint64_t boundMs, bool logged);
  std::optional<std::filesystem::path> pollCard(std::uint64_t boundMs, bool logged);
  CardVersion readCardVersion(const std::filesystem::path& card) const;
  bool isImageVersion(const CardVersion& version) const;
  void removeLeftover(const std::filesystem::path& card) const;
  bool writeCard(const std::filesystem::path& card, const WriteTags& tags);
  bool removeWritten(const std::filesystem::path& temporary, const std::filesystem::path& final,
                     const char* temporaryTag, const char* finalTag);
  bool waitForSelfOff();

  UpdateRun& run_;
  const Section& camera_;
  const CameraCardFiles files_;
  const std::optional<device_link::Md5Digest> digest_;
};

// Polls once a second until kCameraStatusWaitMs pass. A reply with byte 3 equal to wanted returns
// kReached. An unanswered query stops the loop and counts as a timeout. A refusal is accepted only
// on exactly the sixth poll; refusals on the other polls keep the loop going. Example: six
// refusals in a row return kPassedOnFailedPoll after five one-second sleeps, provided the deadline
// has not passed first.
StatusWait CameraCard::waitForStatus(int wanted) {
  const Deadline deadline = run_.waitFor(kCameraStatusWaitMs);
  // Counting from 1 makes poll equal the number of queries sent, which is what kStatusGiveUpPoll
  // is compared with.
  for (int poll = 1; !deadline.passed(); ++poll) {
    HidReply reply;
    const Answer answer = pollCommand(run_, 0, kCameraStatus, reply);
    if (answer == Answer::kDone && reply[3] == wanted) return StatusWait::kReached;
    if (answer == Answer::kUnanswered) break;
    if (answer == Answer::kRefused && poll == kStatusGiveUpPoll) {
      return StatusWait::kPassedOnFailedPoll;
    }
    run_.sleepS(1);
  }
  return StatusWait::kTimedOut;
}

bool CameraCard::waitUntilOff(std::uint64_t boundMs, bool logged) {
  const Deadline deadline = run_.waitFor(boundMs);
  for (int poll = 1; !deadline.passed(); ++poll) {
    if (logged) workerLog("wait check update complete %d\n", poll);
    HidReply reply;
    const Answer answer = pollCommand(run_, 0, kCameraStatus, reply);
    // Unlike waitForStatus, a refusal never counts as off here; polling simply goes on until the
    // deadline.
    if (answer == Answer::kDone && reply[3] == 0) return true;
    if (answer == Answer::kUnanswered) return false;
    run_.sleepS(1);
  }
  return false;
}

// The first try has no sleep before it, so a card that is already mounted is found at once. Each
// later try follows a one-second sleep. nullopt means the context reported no card path before
// boundMs passed.
std::optional<std::filesystem::path> CameraCard::pollCard(std::uint64_t boundMs, bool logged) {
  const Deadline deadline = run_.waitFor(boundMs);
  for (int i = 0; !deadline.passed(); ++i) {
    if (i > 0) run_.sleepS(1);
    if (logged) workerLog("mazzen First Camera Read i=[%d]\n", i);
    if (std::optional<std::string> card = run_.context().cameraCardPath()) {
      return std::filesystem::path(*card);
    }
    if (logged) workerLog("caemara path nil\n");
  }
  return std::nullopt;
}

// "major.minor" in the version file; a missing or unreadable file reads as 0.0, a text without a
// "." as minor 0. Only the file's first kVersionReadBytes are read.
CardVersion CameraCard::readCardVersion(const std::filesystem::path& card) const {
  // An absent or unopenable file returns the default 0.0.
  std::ifstream in(card / files_.versionFile, std::ios::binary);
  if (!in) return {};
  std::string content(kVersionReadBytes, '\0');
  in.read(content.data(), static_cast<std::streamsize>(content.size()));
  // A file shorter than the buffer sets failbit, but gcount still tells how many bytes arrived.
  // The text is cut back to exactly those bytes.
  content.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  const std::size_t dot = content.find('.');
  CardVersion version;
  // Example: "10.3.2" gives major from "10" and minor from "3". "7" has no dot, so substr(0, npos)
  // takes the whole text, major comes from "7" and minor stays 0.
  version.major = device_data::leadingInteger(std::string_view(content).substr(0, dot));
  if (dot != std::string::npos) {
    const std::string_view rest = std::string_view(content).substr(dot + 1);
    version.minor = device_data::leadingInteger(rest.substr(0, rest.find('.')));
  }
  return version;
}

// A comparison result of 0 means the card holds the same version as blockVersions[0] and [1] of
// the camera section.
bool CameraCard::isImageVersion(const CardVersion& version) const {
  return device_data::compareVersionUpToMinorMajor(
             version.major, version.minor, static_cast<int>(camera_.fields.blockVersions[0]),
             static_cast<int>(camera_.fields.blockVersions[1])) == 0;
}

// Removes a temporary file left on the card by an earlier run. The error code is discarded, so an
// absent file or a failed removal is not treated as a failure.
void CameraCard::removeLeftover(const std::filesystem::path& card) const {
  std::error_code ignored;
  std::filesystem::remove(card / files_.temporaryFile, ignored);
}

// When exists() hits an error, it returns false, which counts as nothing to remove. Only a removal
// that fails on an existing file ends in failStatus with that file's tag.
bool CameraCard::removeWritten(const std::filesystem::path& temporary,
                               const std::filesystem::path& final, const char* temporaryTag,
                               const char* finalTag) {
  std::error_code error;
  if (std::filesystem::exists(temporary, error) && !std::filesystem::remove(temporary, error)) {
    return failStatus(temporaryTag);
  }
  if (std::filesystem::exists(final, error) && !std::filesystem::remove(final, error)) {
    return failStatus(finalTag);
  }
  return true;
}

bool CameraCard::writeCard(const std::filesystem::path& card, const WriteTags& tags) {
  const std::filesystem::path temporary = card / files_.temporaryFile;
  const std::filesystem::path final = card / files_.finalFile;
  // The camera's final name is set only by the move, after the write under the temporary name has
  // reported success.
  if (!writeFileAtomically(temporary, camera_.bytes)) return failStatus(tags.create);
  // A final file left by an interrupted update is replaced.
  if (!moveFile(temporary, final)) return failCamera(tags.move);

  // The file is reopened through the context, so the digest covers what is on the card rather than
  // the bytes in memory.
  std::unique_ptr<std::istream> in = run_.context().openCardFile(final);
  if (!in) {
    if (!removeWritten(temporary, final, tags.removeTemporaryAfterOpen, tags.removeFinalAfterOpen))
      return false;
    return failStatus(tags.open);
  }
  // The file is read no further than one byte past the section's size: a longer file fails the
  // digest all the same.
  device_link::Md5Context md5;
  std::array<char, kDigestReadBytes> buffer{};
  // Example: for a 1000-byte section, up to 1001 bytes are requested. A 1000-byte file hits end of
  // file with left at 1; a longer file adds byte 1001 to the hash.
  std::uint64_t left = std::uint64_t{camera_.bytes.size()} + 1;
  while (*in && left > 0) {
    in->read(buffer.data(),
             static_cast<std::streamsize>(std::min<std::uint64_t>(buffer.size(), left)));
    const auto got = static_cast<std::size_t>(in->gcount());
    left -= got;
    md5.update(std::span(reinterpret_cast<const std::uint8_t*>(buffer.data()), got));
  }
  // Reaching end of file sets eof and fail, which are expected. Only badbit counts as a read
  // error.
  const bool readWhole = !in->bad();
  // Closes the stream before file_size and any removal of the file.
  in.reset();
  const std::optional<device_link::Md5Digest> written = md5.finish();

  // An empty digest from finish(), or an empty digest_, fails this check like a mismatch does.
  if (readWhole && written && digest_ && *written == *digest_) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(final, error);
    if (!error && size == camera_.bytes.size()) return true;
    // Only the final file is removed here; the move has already taken the temporary name away.
    std::filesystem::remove(final, error);
    return failStatus(tags.size);
  }
  // Tries both names, because the failure can come whichever file is still present.
  if (!removeWritten(temporary, final, tags.removeTemporaryAfterDigest,
                     tags.removeFinalAfterDigest))
    return false;
  return failStatus(tags.digest);
}

// The self-switching camera applies its file and then switches itself off; it is then switched
// off and on once more by command.
bool CameraCard::waitForSelfOff() {
  // Waits 30 s before the first status poll. An apply that never reports off fails as a camera
  // failure; the later off wait fails as a status failure.
  run_.sleepS(30);
  if (!waitUntilOff(kCameraApplyWaitMs, true)) return failCamera("[5][1]");
  if (!command(kCameraOff)) return failStatus("[5][0]");
  run_.sleepS(10);
  if (!waitUntilOff(kCameraOffWaitMs, false)) return failStatus("[5][3]");
  if (!command(kCameraOn)) return failStatus("[5][2]");
  return true;
}

// Switches the camera on, waits for status 1, finds the card and removes any leftover temporary
// file. With the same version, it waits for status 1 and switches the camera off. Otherwise it
// writes the card, cycles the power (off, wait for 0, on) and lets kSelfOffCamera make its extra
// cycle. It then finds the card again, requires the new version and switches the camera off. Both
// branches end by waiting for status 0.
bool CameraCard::runSectionedForm() {
  if (!command(kCameraOn)) return failStatus("[1][0]");
  run_.sleepS(1);
  if (waitForStatus(1) == StatusWait::kTimedOut) return failStatus("[4][1]");
  run_.sleepS(15);

  const std::optional<std::filesystem::path> card = pollCard(kCardFirstSearchMs, false);
  if (!card) return failNoCard();
  removeLeftover(*card);
  // A matching version skips the write and the power cycle entirely.
  const bool same = isImageVersion(readCardVersion(*card));
  workerLog("bSameCameraVersion[%d]\n", same ? 1 : 0);

  if (same) {
    if (waitForStatus(1) == StatusWait::kTimedOut) return failStatus("[4][2]");
    if (!command(kCameraOff)) return failStatus("[3][2]");
  } else {
    if (!writeCard(*card, kSectionedWriteTags)) return false;

    run_.sleepS(1);
    StatusWait wait = waitForStatus(1);
    if (wait == StatusWait::kTimedOut) return failStatus("[4][2]");
    if (!command(kCameraOff))
      return failStatus(wait == StatusWait::kPassedOnFailedPoll ? "[3][2]" : "[0][0]");
    run_.sleepS(2);
    wait = waitForStatus(0);
    if (wait == StatusWait::kTimedOut) return failStatus("[4][3]");
    if (!command(kCameraOn))
      return failStatus(wait == StatusWait::kPassedOnFailedPoll ? "[1][1]" : "[3][3]");
    run_.sleepS(20);
    // Only kSelfOffCamera runs this extra off-and-on cycle after the 20 s pause.
    if (run_.model() == kSelfOffCamera && !waitForSelfOff()) return false;

    const std::optional<std::filesystem::path> applied = pollCard(kCardAppliedSearchMs, false);
    if (!applied) return failCamera("[2][3]");
    run_.sleepS(3);
    // A version that now matches the image shows that the camera applied the written file.
    if (!isImageVersion(readCardVersion(*applied))) return failCamera("[2][2]");
    run_.sleepS(3);
    wait = waitForStatus(1);
    if (wait == StatusWait::kTimedOut) return failStatus("[4][4]");
    if (!command(kCameraOff))
      return failStatus(wait == StatusWait::kPassedOnFailedPoll ? "[3][2]" : "[3][4]");
  }
  if (waitForStatus(0) == StatusWait::kTimedOut) return failStatus("[4][5]");
  return true;
}

// A shorter form with no status polling. It makes one status exchange after switching on, uses
// fixed sleeps between commands and searches for the card with logging. With the same version, it
// switches the camera off and succeeds. Otherwise it writes, cycles the power by command, finds
// the card again, requires the new version and switches off. Unlike the sectioned form, it does
// not wait for status 0 at the end.
bool CameraCard::runMeshForm() {
  if (!command(kCameraOn)) return failStatus("[MAZZEN][0]");
  run_.sleepS(2);
  HidReply reply;
  if (!exchangeCommand(0, kCameraStatus, reply)) workerLog("111Fail get status\n");
  if (reply[3] != 1) return failStatus("[MAZZEN][1]");
  workerLog("111Camera on success\n");
  run_.sleepS(10);

  const std::optional<std::filesystem::path> card = pollCard(kMeshCardFirstSearchMs, true);
  if (!card) return failNoCard();
  removeLeftover(*card);
  const CardVersion version = readCardVersion(*card);
  // Logs the card's version beside the section's block versions so a mismatch can be seen in the
  // log.
  workerLog("First Camera VersionMajor[%d][%u] Minor[%d][%u]\n", version.major,
            camera_.fields.blockVersions[0], version.minor, camera_.fields.blockVersions[1]);
  const bool same = isImageVersion(version);
  workerLog("mazzen bSameCameraVersion[%d]\n", same ? 1 : 0);
  if (same) {
    workerLog("333Camere Version Same\n");
    if (!command(kCameraOff)) return failStatus("[MAZZEN][2]");
    return true;
  }

  workerLog("444 Camere Version Not Same Camera Update start\n");
  if (!writeCard(*card, kMeshWriteTags)) return false;
  run_.sleepS(2);
  if (!command(kCameraOff)) return failStatus("[MAZZEN][12]");
  run_.sleepS(10);
  if (!command(kCameraOn)) return failStatus("[MAZZEN][13]");
  run_.sleepS(15);

  const std::optional<std::filesystem::path> applied = pollCard(kMeshCardAppliedSearchMs, true);
  if (!applied) return failCamera("[MAZZEN][16]");
  run_.sleepS(3);
  if (!isImageVersion(readCardVersion(*applied))) return failCamera("[MAZZEN][14]");
  run_.sleepS(3);
  workerLog("MAZZEN Camera oFF and sdcard OK\n");
  if (!command(kCameraOff)) return failStatus("[MAZZEN][15]");
  return true;
}

}  // namespace

// The first row whose id equals model supplies the files. Ids outside the table, including values
// above 0xFFFF or below 0, give nullopt.
std::optional<CameraCardFiles> cameraCardFiles(int model) {
  for (const CameraModel& row : kCameraModels) {
    if (row.model == model) return row.files;
  }
  return std::nullopt;
}

// The "&&" short-circuits. Without a table row no CameraCard is built and no command is sent, so
// the function returns false without showing a status.
bool updateCameraCard(UpdateRun& run, const Section& camera) {
  const std::optional<CameraCardFiles> files = cameraCardFiles(run.model());
  return files && CameraCard(run, camera, *files).runSectionedForm();
}

// Same as updateCameraCard, but runs the mesh form.
bool updateCameraCardBeforeMesh(UpdateRun& run, const Section& camera) {
  const std::optional<CameraCardFiles> files = cameraCardFiles(run.model());
  return files && CameraCard(run, camera, *files).runMeshForm();
}

}  // namespace update_worker
