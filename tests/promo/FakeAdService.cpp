/*
 * Carries out the scripted service: each fake object notes its calls in the service's journal,
 * picks its outcome from the script and posts the result through later(). Ad objects and consent
 * information are made on request and held weakly by the service, so the caller's pointer decides
 * how long they can still receive events. The consent and tracking services live inside Parts for
 * as long as the service does. Load, show and consent outcomes are picked when the call is made,
 * so changing the script afterwards affects only later calls.
 */
#include "promo/FakeAdService.h"

#include <algorithm>

namespace promo::test {

namespace {

// The flag goes out as true, which the controller's test expects to find logged as
// isLimitAdTrackingEnabled.
AdEvent identifierEvent(const std::string& id) {
  AdEvent e;
  e.text = id;
  e.flag = true;
  return e;
}

AdEvent rewardEvent(double amount, const std::string& type) {
  AdEvent e;
  e.amount = amount;
  e.text = type;
  return e;
}

// Shared base of the three ad kinds. svc is a plain reference, so the service must outlive its ad
// objects; kind is the prefix of the unit entry, as in "banner.unit" followed by the identifier.
template <class Base>
struct Unit : Base {
  Unit(FakeAdService& s, std::string kind) : svc(s), kind(std::move(kind)) {}
  FakeAdService& svc;
  std::string kind;
  bool loaded = false;
  void setAdUnitId(const std::string& id) override { svc.note(kind + ".unit " + id); }
};

// load and show call shared_from_this(), so the object must be owned by a shared_ptr, as
// createInterstitial arranges with make_shared.
struct FakeInterstitial : Unit<Interstitial>, std::enable_shared_from_this<FakeInterstitial> {
  using Unit::Unit;
  bool isLoaded() const override { return loaded; }
  void load(const AdRequest& r) override {
    svc.note(r.isDefault() ? "interstitial.load" : "interstitial.load+extras");
    // Thrown inside the call, after the journal entry: the attempt is counted, but no event
    // follows and loaded keeps its value. The text starts with a colon because the expected log
    // line joins it straight to "Interstitials not loaded".
    if (svc.script.interstitialThrows) throw AdError(": no fill");
    const bool ok = svc.script.interstitialLoads;
    svc.later(shared_from_this(), [ok](FakeInterstitial& a) {
      a.loaded = ok;
      // One emit serves both outcomes: code 0 goes with Loaded and 3 with LoadError. The rewarded
      // video fails with 2 and the banner with 1, so a logged code tells which kind failed.
      a.emit(ok ? InterstitialEvent::Loaded : InterstitialEvent::LoadError, AdEvent::error(ok ? 0 : 3));
    });
  }
  void show() override {
    svc.note("interstitial.show");
    const bool fails = svc.script.showFails;
    svc.later(shared_from_this(), [fails](FakeInterstitial& a) {
      // Cleared before any event goes out, so a handler that asks isLoaded() sees the ad as used
      // up. A failed show uses it up too.
      a.loaded = false;
      if (fails) {
        a.emit(InterstitialEvent::ShowFailed, AdEvent::error(7));
        return;
      }
      // Both events come in the same callback, so no scheduler time passes between showing and
      // dismissal.
      a.emit(InterstitialEvent::Shown);
      a.emit(InterstitialEvent::Dismissed);
    });
  }
};

struct FakeRewarded : Unit<RewardedVideo>, std::enable_shared_from_this<FakeRewarded> {
  using Unit::Unit;
  bool isLoaded() const override { return loaded; }
  void load(const AdRequest&) override {
    svc.note("rewarded.load");
    const bool ok = svc.script.rewardedLoads;
    svc.later(shared_from_this(), [ok](FakeRewarded& a) {
      a.loaded = ok;
      a.emit(ok ? RewardedEvent::Loaded : RewardedEvent::LoadError, AdEvent::error(ok ? 0 : 2));
    });
  }
  // Showing posts no event and leaves loaded as it is; a reward comes only when the test calls
  // reward().
  void show() override { svc.note("rewarded.show"); }
};

struct FakeBanner : Unit<BannerView>, std::enable_shared_from_this<FakeBanner> {
  using Unit::Unit;
  void setAdaptiveSize() override { svc.note("banner.adaptive"); }
  void setPosition(Position p) override { svc.note(p == Position::TopCentre ? "banner.top" : "banner.bottom"); }
  void load(const AdRequest&) override {
    svc.note("banner.load");
    const bool ok = svc.script.bannerLoads;
    svc.later(shared_from_this(), [ok](FakeBanner& b) {
      b.emit(ok ? BannerEvent::Loaded : BannerEvent::Error, AdEvent::error(ok ? 0 : 1));
    });
  }
  void show() override { svc.note("banner.show"); }
  void hide() override { svc.note("banner.hide"); }
  void destroy() override { svc.note("banner.destroy"); }
};

}  // namespace

struct FakeAdService::Parts {
  struct Form : ConsentForm {
    explicit Form(FakeAdService& s) : svc(s) {}
    FakeAdService& svc;
    void show(std::function<void()> dismissed) override {
      svc.note("consent.show");
      // The form does not close by itself: the callback is kept in the service until the test
      // calls it.
      svc.formDismissed = std::move(dismissed);
    }
  };
  // Replies are tied to this object through later(), so whoever asked must keep hold of it; once
  // it is released, neither success nor failure is called.
  struct Info : ConsentInformation, std::enable_shared_from_this<Info> {
    explicit Info(FakeAdService& s) : svc(s) {}
    FakeAdService& svc;
    void requestUpdate(std::function<void()> success, Failure failure) override {
      svc.note("consent.update");
      if (svc.script.updateOk)
        svc.later(shared_from_this(), [success](Info&) { success(); });
      else
        svc.later(shared_from_this(), [failure](Info&) { failure(5, "Publisher misconfiguration"); });
    }
    bool isConsentFormAvailable() const override { return svc.script.formAvailable; }
    ConsentStatus status() const override { return svc.script.status; }
    void loadForm(std::function<void(std::shared_ptr<ConsentForm>)> loaded,
                  std::function<void(const std::string&)> failed) override {
      svc.note("consent.loadForm");
      // The form is made only at delivery and is not tracked, so liveObjects() does not count it.
      if (svc.script.formLoads)
        svc.later(shared_from_this(), [loaded](Info& i) { loaded(std::make_shared<Form>(i.svc)); });
      else
        svc.later(shared_from_this(), [failed](Info&) { failed("form unavailable"); });
    }
  };
  struct Consent : ConsentService {
    explicit Consent(FakeAdService& s) : svc(s) {}
    FakeAdService& svc;
    std::shared_ptr<ConsentInformation> consentInformation() override {
      svc.note("consent.info");
      auto i = std::make_shared<Info>(svc);
      svc.track(i);
      return i;
    }
  };
  struct Track : Tracking {
    explicit Track(FakeAdService& s) : svc(s) {}
    FakeAdService& svc;
    bool isSupported() const override { return svc.script.tracking; }
    std::string version() const override {
      if (svc.script.versionThrows) throw AdError("no tracking service");
      return "1.4";
    }
    void requestAuthorisation(std::function<void(TrackingStatus)> done) override {
      svc.note("tracking.request");
      const TrackingStatus s = svc.script.trackingAnswer;
      svc.later([done, s] { done(s); });
    }
    void fetchAdvertisingId() override {
      svc.note("tracking.fetch");
      // Capturing this is sound because Track belongs to the service and later() drops the
      // callback once the service is gone. The identifier is read at delivery, not at the call.
      svc.later([this] { emit(TrackingEvent::IdentifierComplete, identifierEvent(svc.script.identifier)); });
    }
  };
  Parts(FakeAdService& s) : consent(s), tracking(s) {}
  Consent consent;
  Track tracking;
};

// Parts may only store the reference here, since members declared after parts_, such as alive_,
// are not yet constructed.
FakeAdService::FakeAdService(eng::Scheduler& s) : sched_(s), parts_(std::make_unique<Parts>(*this)) {}
// Defined here because unique_ptr needs the complete Parts to destroy it.
FakeAdService::~FakeAdService() = default;

ConsentService& FakeAdService::consent() { return parts_->consent; }
Tracking& FakeAdService::tracking() { return parts_->tracking; }

void FakeAdService::later(std::function<void()> f) {
  // The scheduler can outlive the service, so the callback checks a weak pointer to alive_, which
  // expires with the service, before it runs f. The delay is read now, so a later change of
  // delayMs does not move what is already posted.
  sched_.after(script.delayMs, [alive = std::weak_ptr<int>(alive_), f = std::move(f)] {
    if (!alive.expired()) f();
  });
}

std::vector<std::string> FakeAdService::calls() const {
  std::vector<std::string> out;
  for (const Call& c : journal) out.push_back(c.what);
  return out;
}

int FakeAdService::count(const std::string& what) const {
  // Compares whole entries: "interstitial.load" does not count "interstitial.load+extras".
  return int(std::count_if(journal.begin(), journal.end(), [&](const Call& c) { return c.what == what; }));
}

int FakeAdService::liveObjects() const {
  return int(std::count_if(made_.begin(), made_.end(), [](const std::weak_ptr<void>& w) { return !w.expired(); }));
}

void FakeAdService::setRequestConfiguration(const RequestConfiguration& c) {
  // Stored before the note, so the "config" entry itself already carries the new configuration.
  config_ = c;
  note("config");
}

void FakeAdService::initialise() {
  note("initialise");
  if (script.initialises) later([this] { emit(ServiceEvent::Initialised); });
}

std::shared_ptr<Interstitial> FakeAdService::createInterstitial() {
  note("interstitial.create");
  auto a = std::make_shared<FakeInterstitial>(*this, "interstitial");
  track(a);
  return a;
}

std::shared_ptr<RewardedVideo> FakeAdService::createRewardedVideo() {
  note("rewarded.create");
  auto a = std::make_shared<FakeRewarded>(*this, "rewarded");
  track(a);
  newestRewarded_ = a;
  return a;
}

void FakeAdService::reward(double amount, const std::string& type) {
  // With no rewarded video made, or the newest one already released, the reward is silently
  // dropped.
  if (auto r = newestRewarded_.lock())
    later(r, [amount, type](RewardedVideo& v) { v.emit(RewardedEvent::Reward, rewardEvent(amount, type)); });
}

void FakeAdService::createBannerView(std::function<void(std::shared_ptr<BannerView>)> created) {
  note("banner.create");
  const bool ok = script.bannerCreated;
  // The view is made at delivery, and created is called in either case, with a null pointer when
  // the script refuses the view.
  later([this, ok, created] {
    std::shared_ptr<BannerView> v;
    if (ok) {
      v = std::make_shared<FakeBanner>(*this, "banner");
      track(v);
    }
    created(v);
  });
}

}  // namespace promo::test
