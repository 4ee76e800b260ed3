// A phone screen's title, for screen readers only: the one level-one heading the shell reads for the
// document's title and the focus after a navigation, where the screen shows no title of its own.
export function TitreCache({ titre }: { titre: string }) {
  return <h1 className="lu-seulement">{titre}</h1>;
}
