// The sentence part that sends a person to the maker's support, where the shells' banners need it.
// Stand-in until the entry screens bring the one of the whole application.
export function AppelezLeSupport() {
  return <>appelez le support Quarnel</>;
}
