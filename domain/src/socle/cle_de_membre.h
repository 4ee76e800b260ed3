// The key of a JSON member. The rows of a whole table repeat the same few column names: a name seen
// before is held once for the whole program and each member points at it, where a key of its own would
// cost a text per member (a quarter to a third of what a whole table's rows weigh). Names too
// long, or met once the shared names are many (keys of outside input), are held by the copies of their
// key together. A key's copy never fails: an object that grows moves its members into its larger list
// rather than copying them (their keys are const: a member moves only if its key copies without fail).
#pragma once

#include <atomic>
#include <compare>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ambrelune::membres {

class CleDeMembre;

template <class Texte>
concept UnTexte = std::is_convertible_v<const Texte&, std::string_view> && !std::is_same_v<Texte, CleDeMembre>;

class CleDeMembre {
 public:
  CleDeMembre() noexcept : bits_(vide()) {}
  CleDeMembre(std::string_view texte);  // NOLINT(google-explicit-constructor): a key is written as its text
  CleDeMembre(const std::string& texte) : CleDeMembre(std::string_view(texte)) {}  // NOLINT(google-explicit-constructor)
  CleDeMembre(const char* texte) : CleDeMembre(std::string_view(texte)) {}         // NOLINT(google-explicit-constructor)
  CleDeMembre(const CleDeMembre& autre) noexcept : bits_(autre.bits_) {
    if (bits_ & PROPRE) propre()->copies.fetch_add(1, std::memory_order_relaxed);
  }
  CleDeMembre(CleDeMembre&& autre) noexcept : bits_(autre.bits_) { autre.bits_ = vide(); }
  CleDeMembre& operator=(CleDeMembre autre) noexcept {
    std::swap(bits_, autre.bits_);
    return *this;
  }
  ~CleDeMembre();

  const std::string& texte() const noexcept {
    return bits_ & PROPRE ? propre()->texte : *reinterpret_cast<const std::string*>(bits_);
  }
  operator const std::string&() const noexcept { return texte(); }  // NOLINT(google-explicit-constructor)
  operator std::string_view() const noexcept { return texte(); }    // NOLINT(google-explicit-constructor)

  // Compared with another key or with any text; a text is never made a key to be compared.
  friend bool operator==(const CleDeMembre& a, const CleDeMembre& b) noexcept {
    return a.bits_ == b.bits_ || a.texte() == b.texte();
  }
  template <class Texte>
    requires UnTexte<Texte>
  friend bool operator==(const CleDeMembre& a, const Texte& b) noexcept {
    return std::string_view(a.texte()) == std::string_view(b);
  }
  friend std::strong_ordering operator<=>(const CleDeMembre& a, const CleDeMembre& b) noexcept {
    return std::string_view(a.texte()).compare(b.texte()) <=> 0;
  }
  template <class Texte>
    requires UnTexte<Texte>
  friend std::strong_ordering operator<=>(const CleDeMembre& a, const Texte& b) noexcept {
    return std::string_view(a.texte()).compare(std::string_view(b)) <=> 0;
  }
  friend std::string operator+(std::string a, const CleDeMembre& b) { return std::move(a) + b.texte(); }
  friend std::string operator+(const CleDeMembre& a, std::string_view b) { return std::string(a.texte()).append(b); }
  friend std::ostream& operator<<(std::ostream& flux, const CleDeMembre& cle) { return flux << cle.texte(); }

  // How many names are held for the whole program.
  static std::size_t partagees();

 private:
  // The low bit marks a text held by the key's copies; a shared one is never freed.
  static constexpr std::uintptr_t PROPRE = 1;
  struct Propre {
    std::string texte;
    std::atomic<std::uint32_t> copies{1};
  };
  Propre* propre() const noexcept { return reinterpret_cast<Propre*>(bits_ & ~PROPRE); }
  static std::uintptr_t vide() noexcept;
  std::uintptr_t bits_;
};

}  // namespace ambrelune::membres
